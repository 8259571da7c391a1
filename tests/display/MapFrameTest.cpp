/*
 * Draws trains over a map and checks the frame, the rectangles recorded for each train and the
 * areas copied to the screen. The fixture keeps its own screen image, built from the copies sent,
 * so that it can be compared with the frame. Some tests run the simulation to a given tick, others
 * place one train by hand and draw once. A drawing has to erase where a train was before it shows
 * where the train is, and the old rectangles carry that from one frame to the next.
 */
#include "display/MapFrame.h"

#include "tests/display/FrameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Mivel {

namespace {

// If inner lies within outer, joining the two adds nothing to outer.
bool Contains(const TRect& outer, const TRect& inner)
{
    return UnionRect(outer, inner) == outer;
}

// Right and Bottom are exclusive: a box from 79 to 85 holds the pixels 79 to 84.
bool Contains(const TRect& r, int x, int y)
{
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// Pixels of the frame that differ from the clean map.
std::vector<QPoint> DrawnPixels(const TMapFrame& frame)
{
    std::vector<QPoint> drawn;
    // Four bytes a pixel, so both images must be in a 32-bit format. Equal rows are skipped with
    // one comparison, which matters because the long run below does this for each tick.
    const qsizetype rowBytes = frame.MapBitmap.width() * 4;
    for (int y = 0; y < frame.MapBitmap.height(); ++y) {
        const auto* frameRow = reinterpret_cast<const QRgb*>(frame.FrameBitmap.constScanLine(y));
        const auto* mapRow = reinterpret_cast<const QRgb*>(frame.MapBitmap.constScanLine(y));
        if (std::memcmp(frameRow, mapRow, static_cast<std::size_t>(rowBytes)) == 0)
            continue;
        for (int x = 0; x < frame.MapBitmap.width(); ++x)
            if (frameRow[x] != mapRow[x])
                drawn.emplace_back(x, y);
    }
    return drawn;
}

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Red = 0xffff0000;

TEST(DrawRames, KeepsTheScreenEqualToTheFrameAndDrawsOnlyRunningTrains)
{
    FrameFixture f;
    // A deep copy, kept to show at the end that drawing never wrote to the clean map.
    const QImage cleanMap = f.frame.MapBitmap.copy();
    for (std::uint32_t tick = 1; tick <= 2000; ++tick) {
        f.runUntil(tick);
        SCOPED_TRACE(tick);
        // No train runs in the first 89 ticks, so nothing may be sent to the screen.
        if (tick < 90) {
            ASSERT_TRUE(f.sent.empty());
        }
        for (const TRect& area : f.sent) {
            ASSERT_FALSE(area.IsEmpty());
            ASSERT_TRUE(Contains(PaintBoxArea, area));
        }
        // Each copy is taken when it is sent, so a pixel changed after its
        // area went out would leave the screen behind the frame.
        ASSERT_TRUE(f.screen == f.frame.FrameBitmap);

        for (const QPoint& p : DrawnPixels(f.frame)) {
            bool onARunningTrain = false;
            // Trains count from 1 and NRame is one past the last running one. Its final value of
            // 20 means that trains 1 to 19 are out.
            for (int i = 1; i < f.sim.NRame; ++i)
                onARunningTrain = onARunningTrain || Contains(f.frame.DotRect[i], p.x(), p.y())
                                  || Contains(f.frame.LabelRect[i], p.x(), p.y());
            ASSERT_TRUE(onARunningTrain) << p.x() << "," << p.y();
        }
    }
    // Confirms that the run was long enough to bring out the whole fleet.
    EXPECT_EQ(f.sim.NRame, 20);
    EXPECT_TRUE(f.frame.MapBitmap == cleanMap);
}

struct Placement {
    const char* what;
    double x;
    double y;
    // 1 puts the label below and to the right of the dot, -1 above and to the left.
    std::int8_t dir;
    TRect dot;
    TRect label;
};

// Names the case in test listings.
void PrintTo(const Placement& c, std::ostream* os)
{
    *os << c.what;
}

class TrainPlacement : public testing::TestWithParam<Placement> {};

TEST_P(TrainPlacement, PutsTheDotAroundAndTheLabelBesideTheRoundedPosition)
{
    const Placement& p = GetParam();
    FrameFixture f;
    // Left over from an earlier frame: the first drawing must erase the
    // areas the rectangles start with.
    f.frame.FrameBitmap.fill(Red);
    f.place(1, p.x, p.y, p.dir);
    f.draw();

    EXPECT_EQ(f.frame.DotRect[1], p.dot);
    EXPECT_EQ(f.frame.LabelRect[1], p.label);
    // After a drawing the old rectangles equal the current ones, so the next drawing knows what to
    // erase.
    EXPECT_EQ(f.frame.OldDotRect[1], p.dot);
    EXPECT_EQ(f.frame.OldLabelRect[1], p.label);
    // The rectangles a train starts with before its first drawing.
    const TRect parkedLabel = Bounds(42, 472, 45, 15);
    const TRect parkedDot = Bounds(82, 489, 3, 3);
    // The label's area is sent before the dot's, and each joins the old and the new place so that
    // one copy both erases and shows. For the first case the label's area runs from (42, 472) to
    // (132, 510).
    EXPECT_EQ(f.sent, (std::vector<TRect>{UnionRect(parkedLabel, p.label), UnionRect(parkedDot, p.dot)}));

    // The label's cell is opaque white from its top-left corner, with text on it.
    EXPECT_EQ(f.frame.FrameBitmap.pixel(p.label.Left, p.label.Top), White);
    // The dot is left out of the count because its black ring can overlap the label: in the
    // inbound case they share row 487.
    int dark = 0;
    for (int y = p.label.Top; y < p.label.Bottom; ++y)
        for (int x = p.label.Left; x < p.label.Right; ++x)
            dark += qGray(f.frame.FrameBitmap.pixel(x, y)) < 64 && !Contains(p.dot, x, y);
    EXPECT_GT(dark, 20);

    // The dot: black ring touching each side of its box, white inside, no
    // shades between, nothing outside the box.
    const QImage& frame = f.frame.FrameBitmap;
    const TRect& d = p.dot;
    // Two pixels at each end are skipped because the ring is round and leaves the corners of its
    // box free. In a box 6 wide that leaves the middle two.
    for (int k = d.Left + 2; k < d.Right - 2; ++k) {
        EXPECT_EQ(frame.pixel(k, d.Top), Black);
        EXPECT_EQ(frame.pixel(k, d.Bottom - 1), Black);
    }
    for (int k = d.Top + 2; k < d.Bottom - 2; ++k) {
        EXPECT_EQ(frame.pixel(d.Left, k), Black);
        EXPECT_EQ(frame.pixel(d.Right - 1, k), Black);
    }
    EXPECT_EQ(frame.pixel(d.Left + 2, d.Top + 2), White);
    for (int y = d.Top; y < d.Bottom; ++y)
        for (int x = d.Left; x < d.Right; ++x)
            if (!Contains(p.label, x, y)) {
                // Red is what remains of the fill and a map pixel is what erasing restored. Any
                // other colour would mean that the ring was drawn with smoothed edges.
                EXPECT_TRUE(frame.pixel(x, y) == Black || frame.pixel(x, y) == White
                            || frame.pixel(x, y) == Red || frame.pixel(x, y) == f.frame.MapBitmap.pixel(x, y));
            }

    for (const QPoint& q : DrawnPixels(f.frame))
        ASSERT_TRUE(Contains(p.dot, q.x(), q.y()) || Contains(p.label, q.x(), q.y())
                    || frame.pixel(q) == Red)
            << q.x() << "," << q.y();
    // The place the label started from must be back to the map, except where the new label or dot
    // now covers it.
    for (int y = parkedLabel.Top; y < parkedLabel.Bottom; ++y)
        for (int x = parkedLabel.Left; x < parkedLabel.Right; ++x)
            if (!Contains(p.label, x, y) && !Contains(p.dot, x, y)) {
                ASSERT_EQ(frame.pixel(x, y), f.frame.MapBitmap.pixel(x, y)) << x << "," << y;
            }
}

INSTANTIATE_TEST_SUITE_P(DrawRames, TrainPlacement, testing::Values(
    Placement{"OutboundLabelBelowRight", 82, 490, 1, {79, 487, 85, 493}, {87, 495, 132, 510}},
    Placement{"InboundLabelAboveLeft", 82, 490, -1, {79, 487, 85, 493}, {42, 473, 87, 488}},
    Placement{"HalvesRoundToEven", 85.5, 522.5, 1, {83, 519, 89, 525}, {91, 527, 136, 542}},
    Placement{"HalvesRoundToEvenEitherWay", 84.5, 521.5, -1, {81, 519, 87, 525}, {44, 505, 89, 520}}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.what); });

TEST(DrawRames, RoundsAHalfwayYToEvenAtTick126)
{
    FrameFixture f;
    f.runUntil(126);
    // The simulation itself reaches this exact half, so the rounding rule matters in an ordinary
    // run. Rounding up would move the dot down one row.
    ASSERT_EQ(f.sim.Rames[1].Y, 522.5);
    EXPECT_EQ(f.frame.DotRect[1], (TRect{83, 519, 89, 525}));
    const QImage& frame = f.frame.FrameBitmap;
    EXPECT_EQ(frame.pixel(86, 519), Black);
    EXPECT_EQ(frame.pixel(86, 524), Black);
    for (int x = 83; x < 89; ++x) {
        EXPECT_EQ(frame.pixel(x, 518), f.frame.MapBitmap.pixel(x, 518));
        EXPECT_EQ(frame.pixel(x, 525), f.frame.MapBitmap.pixel(x, 525));
    }
}

TEST(DrawRames, FitsTheLongestLabelInsideItsRectangle)
{
    FrameFixture f;
    // Train 19 has a two-digit number, which makes its label as long as any.
    f.place(19, 300, 300, 1);
    f.draw();
    const TRect label = f.frame.LabelRect[19];
    const QImage& frame = f.frame.FrameBitmap;
    // The opaque cell stops short of the right and bottom edges, so no
    // part of "Rame19" was clipped away.
    for (int y = label.Top; y < label.Bottom; ++y)
        EXPECT_EQ(frame.pixel(label.Right - 1, y), f.frame.MapBitmap.pixel(label.Right - 1, y)) << y;
    for (int x = label.Left; x < label.Right; ++x)
        EXPECT_EQ(frame.pixel(x, label.Bottom - 1), f.frame.MapBitmap.pixel(x, label.Bottom - 1)) << x;
    // Shows that the cell really reaches this far, as the edge checks above would also pass with
    // no label drawn.
    EXPECT_EQ(frame.pixel(label.Right - 5, label.Top), White);
}

TEST(DrawRames, ClipsCopiesToThePaintBoxOnALargerMap)
{
    FrameFixture f(PatternMap(800, 700));
    // Close to the paint box's corner, so that the dot and the label stick out of it while still
    // lying on the larger map.
    f.place(1, 692, 577, 1);
    f.draw();
    const TRect dot = Bounds(689, 574, 6, 6);
    const TRect label = Bounds(697, 582, 45, 15);
    EXPECT_EQ(f.sent, (std::vector<TRect>{IntersectRect(UnionRect(Bounds(42, 472, 45, 15), label), PaintBoxArea),
                                          IntersectRect(UnionRect(Bounds(82, 489, 3, 3), dot), PaintBoxArea)}));
    // The frame itself is drawn unclipped, beyond the paint box.
    EXPECT_EQ(f.frame.FrameBitmap.pixel(label.Left, label.Top), White);
    EXPECT_EQ(f.frame.FrameBitmap.pixel(dot.Right - 1, dot.Top + 2), Black);

    // Nothing has moved since the last drawing: the label is not sent again, but the dot is.
    f.draw();
    EXPECT_EQ(f.sent, (std::vector<TRect>{IntersectRect(dot, PaintBoxArea)}));
}

TEST(DrawRames, RunsWithoutScreenCallbacks)
{
    FrameFixture f;
    f.runUntil(200);
    const QImage before = f.frame.FrameBitmap.copy();
    // The steps are done by hand, in the order they need: advance, mark the trains, draw. This way
    // an empty TScreen can be passed in place of the fixture's.
    AdvanceTick(f.sim);
    MarkCityTrains(f.sim, f.marks);
    DrawRames(f.frame, f.marks, TScreen{});
    // The train pictures must have moved on even though there was no screen to copy to.
    EXPECT_FALSE(f.frame.FrameBitmap == before);
}

TEST(SetMap, MakesAPaletteMapPaintableAndSharesItWithTheFrame)
{
    // Qt cannot paint on an indexed image, so SetMap has to convert it. Index 1 stands for (200,
    // 180, 160), the colour expected after the conversion.
    QImage indexed(694, 579, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 180, 160)});
    indexed.fill(1);
    TMapFrame frame;
    SetMap(frame, indexed);
    EXPECT_EQ(frame.MapBitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(frame.MapBitmap.pixel(5, 5), qRgb(200, 180, 160));
    // Equal addresses mean that both images share one pixel buffer, which Qt copies only when one
    // of them is written to. constBits is used because bits would itself force that copy.
    EXPECT_EQ(frame.FrameBitmap.constBits(), frame.MapBitmap.constBits());
}

}  // namespace

}  // namespace Mivel
