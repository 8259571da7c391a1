/*
 * Draws lines on a patterned map and reads single pixels back, then checks the rule that places
 * station names. Rows well away from the drawing are compared with the original picture, which
 * shows that nothing else was touched. The placement cases call PlaceStationName directly with
 * made-up obstacles, so their expected rectangles do not depend on a font.
 */
#include "display/LineMap.h"

#include "display/StationNamePlacement.h"
#include "tests/display/FrameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mivel {

namespace {

// Pixels read from an RGB32 image have full alpha, so these constants carry 0xff in front. The
// colours given to Line are the same values without it.
constexpr QRgb Red = 0xffc8102e;
constexpr QRgb Blue = 0xff1040a0;
constexpr QRgb White = 0xffffffff;

TFileLine Line(std::uint32_t colour, std::vector<TMapPoint> vertices, bool loop = false)
{
    TFileLine line;
    line.Colour = colour;
    line.Vertices = std::move(vertices);
    line.Loop = loop;
    return line;
}

TLineFile File(std::vector<TFileLine> lines)
{
    TLineFile file;
    file.MapWidth = PaintBoxWidth;
    file.MapHeight = PaintBoxHeight;
    file.Lines = std::move(lines);
    return file;
}

// Compares rows from top up to but not including bottom, byte for byte. Both images must have the
// same width and format and contain those rows.
bool SameRows(const QImage& a, const QImage& b, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.bytesPerLine())) != 0)
            return false;
    return true;
}

TEST(DrawLinesOnMap, DrawsEachPathInItsColourClosingLoopsOnly)
{
    // The middle of each closing segment is (60, 60) and (260, 60): only the
    // loop's is drawn.
    const QImage picture = PatternMap();
    // Both paths have the same shape, 200 pixels apart, and differ in colour and in being a loop.
    // The closing segment of the first runs from (100, 100) back to (20, 20).
    const QImage map = DrawLinesOnMap(picture, File({Line(0xc8102e, {{20, 20}, {100, 20}, {100, 100}}, true),
                                                     Line(0x1040a0, {{220, 20}, {300, 20}, {300, 100}})}));
    ASSERT_EQ(map.size(), picture.size());
    // A 4-pixel pen along y = 20 covers rows 18 to 21 in full.
    for (const QPoint& p : {QPoint(60, 18), QPoint(60, 21), QPoint(99, 60), QPoint(60, 60)})
        EXPECT_EQ(map.pixel(p), Red) << p.x() << "," << p.y();
    for (const QPoint& p : {QPoint(260, 18), QPoint(260, 21), QPoint(299, 60)})
        EXPECT_EQ(map.pixel(p), Blue) << p.x() << "," << p.y();
    EXPECT_EQ(map.pixel(260, 60), picture.pixel(260, 60));
    // Row 15 lies clear of the pen, whose first row is 18.
    EXPECT_EQ(map.pixel(60, 17 - 2), picture.pixel(60, 15));
    EXPECT_TRUE(SameRows(map, picture, 110, picture.height()));
}

TEST(DrawLinesOnMap, LeavesALineThatIsNotToBeDrawnOff)
{
    TFileLine shown = Line(0xc8102e, {{20, 30}, {600, 30}});
    TFileLine hidden = Line(0x1040a0, {{20, 300}, {600, 300}});
    // Stations are given so that a dot or a name drawn for a hidden line would be noticed too.
    hidden.Stations = {{0, "Nord"}, {1, "Sud"}};
    hidden.Draw = false;
    const QImage picture = PatternMap();
    const QImage map = DrawLinesOnMap(picture, File({shown, hidden}));
    EXPECT_EQ(map.pixel(300, 30), Red);
    EXPECT_TRUE(SameRows(map, picture, 60, picture.height()));
    // With both lines hidden the result must equal the picture in full.
    shown.Draw = false;
    EXPECT_TRUE(DrawLinesOnMap(picture, File({shown, hidden})) == picture);
}

TEST(DrawLinesOnMap, DrawsStationsAsWhiteDotsRingedInTheLineColourAndNamesThem)
{
    TFileLine line = Line(0xc8102e, {{100, 300}, {400, 300}});
    line.Stations = {{1, "Halles"}};
    const QImage picture = PatternMap();
    const QImage map = DrawLinesOnMap(picture, File({line}));
    // The dot's centre covers the path that ends there, so stations have to be drawn after the
    // line.
    EXPECT_EQ(map.pixel(400, 300), White);
    EXPECT_EQ(map.pixel(403, 300), Red) << "the ring, 2.5 to 4.5 pixels out";
    // The path ends at the station, so the name goes to its right: dark
    // letters on a white halo.
    int dark = 0;
    // Both counts add a comparison as 0 or 1. The area starts at x = 408, beyond the ring's outer
    // edge at 404.5, so the ring and the dot add nothing to them.
    int white = 0;
    for (int y = 290; y < 310; ++y)
        for (int x = 408; x < 450; ++x) {
            dark += qGray(map.pixel(x, y)) < 60;
            white += map.pixel(x, y) == White;
        }
    EXPECT_GT(dark, 20);
    EXPECT_GT(white, 20);
    EXPECT_TRUE(SameRows(map, picture, 320, picture.height()));
}

// White pixels around (400, 300), where the map has none: the station's dot
// and the halos of the names near it.
int WhitePixelsNearTheCrossing(const QImage& map)
{
    int white = 0;
    for (int y = 260; y < 340; ++y)
        for (int x = 330; x < 470; ++x)
            white += map.pixel(x, y) == White;
    return white;
}

TEST(DrawLinesOnMap, NamesAStationThatLinesShareOnce)
{
    // The two lines cross at (400, 300), which is vertex 1 of each, and both have a station of the
    // same name there.
    TFileLine across = Line(0xc8102e, {{100, 300}, {400, 300}, {600, 300}});
    across.Stations = {{1, "Carrefour"}};
    TFileLine down = Line(0x1040a0, {{400, 100}, {400, 300}, {400, 500}});
    down.Stations = {{1, "Carrefour"}};
    const QImage picture = PatternMap();
    const int shared = WhitePixelsNearTheCrossing(DrawLinesOnMap(picture, File({across, down})));
    // Only the station goes and the path stays, so the name meets the same obstacles in both
    // pictures and lands in the same place.
    down.Stations.clear();
    const int alone = WhitePixelsNearTheCrossing(DrawLinesOnMap(picture, File({across, down})));
    // Makes sure something white was drawn at all, as two counts of zero would also agree. A name
    // drawn a second time elsewhere would add far more than the tenth allowed below.
    ASSERT_GT(alone, 20);
    EXPECT_NEAR(shared, alone, alone / 10);
}

struct TPlacementCase {
    const char* What;
    QPointF Station;
    // In order: the paths, the distance to keep from them, and the rectangles of names already
    // placed.
    TNameObstacles Obstacles;
    QRectF Expected;
};

void PrintTo(const TPlacementCase& c, std::ostream* os)
{
    *os << c.What;
}

class StationNames : public testing::TestWithParam<TPlacementCase> {};

// A 40 x 10 name beside a dot of radius 4, two pixels away, on a 200 x 100
// map.
TEST_P(StationNames, TakeTheFirstFreePlaceAroundTheStation)
{
    const TPlacementCase& c = GetParam();
    // The gap from the station is 4 + 2 = 6. For a station at (100, 50) the right-hand place
    // starts at x = 106, the left-hand one at 100 - 6 - 40 = 54, and the one above at y = 50 - 6 -
    // 10 = 34.
    EXPECT_EQ(PlaceStationName(c.Station, 4, QSizeF(40, 10), QRectF(0, 0, 200, 100), c.Obstacles), c.Expected);
}

const QLineF Vertical(130, 0, 130, 100);  // crosses the right-hand place of a station at (100, 50)

// Places are tried right, left, then above. At x = 180 the right-hand name would reach 226 on a
// map 200 wide, so it goes left. The path at y = 58 does not cross the places beside the station,
// which end at y = 55, but it is only 3 away and still blocks them. When nothing is free the
// right-hand place is used regardless of overlaps.
INSTANTIATE_TEST_SUITE_P(StationNamePlacement, StationNames, testing::Values(
    TPlacementCase{"RightWhenFree", {100, 50}, {{}, 3, {}}, QRectF(106, 45, 40, 10)},
    TPlacementCase{"LeftOfAPathOnTheRight", {100, 50}, {{Vertical}, 3, {}}, QRectF(54, 45, 40, 10)},
    TPlacementCase{"AboveWhenANameTakesTheLeft", {100, 50}, {{Vertical}, 3, {QRectF(50, 40, 10, 10)}},
                  QRectF(80, 34, 40, 10)},
    TPlacementCase{"LeftAtTheMapsRightEdge", {180, 50}, {{}, 3, {}}, QRectF(134, 45, 40, 10)},
    TPlacementCase{"ClearOfAPathPassingNearby", {100, 50}, {{QLineF(0, 58, 200, 58)}, 3, {}},
                  QRectF(80, 34, 40, 10)},
    TPlacementCase{"OnTheMapWhenNothingIsFree", {100, 50}, {{}, 3, {QRectF(0, 0, 200, 100)}},
                  QRectF(106, 45, 40, 10)}),
    [](const testing::TestParamInfo<TPlacementCase>& info) { return std::string(info.param.What); });

}  // namespace

}  // namespace Mivel
