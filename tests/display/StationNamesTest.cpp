// Station names on a line file's map: one name a place, none over another
// name or a station, and left out rather than crowded in.

#include "display/LineMapLayout.h"
#include "display/MapFrame.h"
#include "display/StationNamePlacement.h"
#include "display/TrainMarks.h"
#include "linefile/LineFileReader.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// A line through `waypoints`, a station at each and at every 60 pixels or
// so between them; a waypoint's name given, the others numbered.
TFileLine Line(const std::string& code, std::uint32_t colour,
               const std::vector<std::pair<TMapPoint, std::string>>& waypoints)
{
    TFileLine line;
    line.Name = code;
    line.Code = code;
    line.Colour = colour;
    int number = 1;
    const auto add = [&line](TMapPoint at, std::string name) {
        line.Stations.push_back({static_cast<int>(line.Vertices.size()), std::move(name)});
        line.Vertices.push_back(at);
    };
    for (std::size_t w = 0; w < waypoints.size(); ++w) {
        const auto& [at, name] = waypoints[w];
        add(at, name.empty() ? "Arrêt " + code + " " + std::to_string(number++) : name);
        if (w + 1 == waypoints.size())
            break;
        const TMapPoint next = waypoints[w + 1].first;
        const int between = static_cast<int>(std::hypot(next.X - at.X, next.Y - at.Y) / 60) - 1;
        for (int i = 1; i <= between; ++i) {
            const double f = static_cast<double>(i) / (between + 1);
            add({std::round(at.X + (next.X - at.X) * f), std::round(at.Y + (next.Y - at.Y) * f)},
                "Arrêt " + code + " " + std::to_string(number++));
        }
    }
    return line;
}

// A tram network the size of a regional city's: six lines, five of them
// meeting at a centre where stations are shared, one of them a few pixels
// off the others'.
TLineFile TramNetwork()
{
    const std::pair<TMapPoint, std::string> centre{{600, 450}, "Homme de Fer"};
    const std::pair<TMapPoint, std::string> station{{520, 470}, "Gare Centrale"};
    const std::pair<TMapPoint, std::string> square{{680, 420}, "République"};
    const std::pair<TMapPoint, std::string> squareOff{{682, 417}, "République"};
    const std::pair<TMapPoint, std::string> bridge{{640, 520}, "Langstross"};
    const std::pair<TMapPoint, std::string> synagogue{{560, 460}, "Ancienne Synagogue"};
    const std::pair<TMapPoint, std::string> broglie{{640, 435}, "Broglie"};
    const std::pair<TMapPoint, std::string> faubourg{{620, 485}, "Faubourg National"};
    TLineFile file;
    file.MapWidth = 1200;
    file.MapHeight = 900;
    file.Lines = {
        Line("A", 0xe2001a, {{{80, 520}, ""}, station, synagogue, centre, faubourg, bridge, {{1120, 760}, ""}}),
        Line("B", 0x009ee0, {{{100, 200}, ""}, centre, broglie, square, {{1100, 250}, ""}}),
        Line("C", 0xf39200, {{{300, 850}, ""}, station, synagogue, centre, broglie, square, {{1000, 100}, ""}}),
        Line("D", 0x00a651, {{{600, 60}, ""}, centre, faubourg, bridge, {{700, 860}, ""}}),
        Line("E", 0x8e44ad, {{{1150, 500}, ""}, squareOff, {{650, 100}, ""}}),
        Line("F", 0x96c11f, {{{150, 700}, ""}, station, synagogue, centre, {{450, 100}, ""}}),
    };
    return file;
}

struct TMapCase {
    std::string What;
    TLineFile File;
};

void PrintTo(const TMapCase& c, std::ostream* os)
{
    *os << c.What;
}

TLineFile Example(const char* name)
{
    const TLineFileLoad load = ReadLineFile(std::string(MIVEL_EXAMPLES_DIR "/") + name + ".mivel.json");
    EXPECT_TRUE(load.File) << name;
    return load.File.value_or(TLineFile{});
}

std::vector<TMapCase> Maps()
{
    return {{"TramNetwork", TramNetwork()},
            {"Crossing", Example("crossing")},
            {"LongLine", Example("long-line")},
            {"Loop", Example("loop")}};
}

// The ink of each name drawn, in map pixels.
std::vector<QRectF> Inks(const TLineMapLayout& layout)
{
    const QFontMetricsF metrics(LabelFont());
    std::vector<QRectF> inks;
    for (const TLineMapLayout::TName& name : layout.Names) {
        const QRectF ink = metrics.tightBoundingRect(name.Text);
        inks.push_back(QRectF(ink.topLeft() / layout.Scale, ink.size() / layout.Scale).translated(name.Baseline));
    }
    return inks;
}

// The scale the window opens the map at at its design size: whole, in the
// design's map box, and never enlarged.
double OpeningScale(const TLineFile& file)
{
    return std::min({1.0, double(PaintBoxWidth) / file.MapWidth, double(PaintBoxHeight) / file.MapHeight});
}

class NamesOnTheMap : public testing::TestWithParam<TMapCase> {};

// At the map's own size, shown whole at a fraction of it, as the window
// opens it and four times closer, and zoomed in.
TEST_P(NamesOnTheMap, OverlapNeitherEachOtherNorAStationAndComeOnceAPlace)
{
    const TLineFile& file = GetParam().File;
    const double opening = OpeningScale(file);
    for (const double scale : {1.0, 0.3, opening, 4 * opening, 4.0}) {
        SCOPED_TRACE(scale);
        const TLineMapLayout layout = LayOutLineMap(file, QSize(file.MapWidth, file.MapHeight), scale);
        const std::vector<QRectF> inks = Inks(layout);
        ASSERT_FALSE(inks.empty());
        for (std::size_t i = 0; i < inks.size(); ++i) {
            for (std::size_t j = i + 1; j < inks.size(); ++j)
                EXPECT_FALSE(inks[i].intersects(inks[j]))
                    << layout.Names[i].Text.toStdString() << " over " << layout.Names[j].Text.toStdString();
            for (const TLineMapLayout::TDot& dot : layout.Stations) {
                const double outer = dot.Radius + 1 / scale;
                EXPECT_FALSE(inks[i].intersects(QRectF(dot.At - QPointF(outer, outer), QSizeF(2 * outer, 2 * outer))))
                    << layout.Names[i].Text.toStdString() << " over the station at " << dot.At.x() << ", "
                    << dot.At.y();
            }
            EXPECT_EQ(std::count_if(layout.Names.begin(), layout.Names.end(),
                                    [&](const TLineMapLayout::TName& name) { return name.Text == layout.Names[i].Text; }),
                      1)
                << layout.Names[i].Text.toStdString();
        }
    }
}

// Names keep their size on screen: shown whole, a name that finds no room
// is left out, and zoomed in it is written.
TEST_P(NamesOnTheMap, KeepTheirSizeOnScreenAndMoreFindRoomZoomedIn)
{
    const TLineFile& file = GetParam().File;
    const QSize map(file.MapWidth, file.MapHeight);
    const TLineMapLayout whole = LayOutLineMap(file, map, 0.3);
    const TLineMapLayout near = LayOutLineMap(file, map, 1.2);
    const std::vector<QRectF> inks = Inks(whole);
    ASSERT_FALSE(inks.empty());
    EXPECT_NEAR(inks.front().height() * 0.3, Inks(near).front().height() * 1.2, 0.01);
    EXPECT_GE(near.Names.size(), whole.Names.size());
}

INSTANTIATE_TEST_SUITE_P(Maps, NamesOnTheMap, testing::ValuesIn(Maps()),
                         [](const testing::TestParamInfo<TMapCase>& info) { return info.param.What; });

int DotsAt(const TLineMapLayout& layout, QPointF near)
{
    return static_cast<int>(std::count_if(layout.Stations.begin(), layout.Stations.end(), [&](const auto& dot) {
        return std::hypot(dot.At.x() - near.x(), dot.At.y() - near.y()) < 8;
    }));
}

TEST(StationPlaces, LinesMeetingUnderOneNameShareOneMarkThatCoversTheirStations)
{
    const TLineMapLayout layout = LayOutLineMap(TramNetwork(), QSize(1200, 900));
    EXPECT_EQ(DotsAt(layout, {600, 450}), 1) << "Homme de Fer, five lines";
    ASSERT_EQ(DotsAt(layout, {681, 418.5}), 1) << "République, its stations 3.6 pixels apart";
    const auto square = std::find_if(layout.Stations.begin(), layout.Stations.end(), [](const auto& dot) {
        return std::hypot(dot.At.x() - 681, dot.At.y() - 418.5) < 8;
    });
    for (const QPointF& at : {QPointF(680, 420), QPointF(682, 417)})
        EXPECT_LE(std::hypot(at.x() - square->At.x(), at.y() - square->At.y()) + 3.5, square->Radius) << at.x();
    EXPECT_NE(square->Colour, QColor::fromRgb(0xff009ee0)) << "an interchange is no one line's";
}

TEST(StationPlaces, StationsOfOtherNamesOrFartherApartKeepTheirOwnMarks)
{
    TLineFile file;
    file.MapWidth = 800;
    file.MapHeight = 600;
    file.Lines = {Line("N", 0xc8102e, {{{100, 300}, "Halles"}, {{400, 300}, "Marché"}}),
                  Line("S", 0x1040a0, {{{100, 310}, "Halles"}, {{400, 304}, "Foire"}})};
    const TLineMapLayout layout = LayOutLineMap(file, QSize(800, 600));
    EXPECT_EQ(DotsAt(layout, {100, 305}), 2) << "ten pixels apart";
    EXPECT_EQ(DotsAt(layout, {400, 302}), 2) << "two names";
}

// Crowded stations 20 pixels apart in a row, each with a name 60 pixels
// wide: not all fit at the map's own scale.
std::vector<TNameRequest> CrowdedRow()
{
    std::vector<TNameRequest> names;
    for (int i = 0; i < 8; ++i)
        names.push_back({QPointF(100 + 20 * i, 100), 4, QSizeF(60, 12), 0});
    return names;
}

std::vector<QRectF> Marks(const std::vector<TNameRequest>& names)
{
    std::vector<QRectF> marks;
    for (const TNameRequest& name : names)
        marks.emplace_back(name.Station - QPointF(name.Radius, name.Radius), QSizeF(2 * name.Radius, 2 * name.Radius));
    return marks;
}

int Placed(const std::vector<std::optional<QRectF>>& places)
{
    return static_cast<int>(std::count_if(places.begin(), places.end(), [](const auto& p) { return p.has_value(); }));
}

TEST(PlaceStationNames, LeavesOutWhatFindsNoRoomAndPlacesItWhenZoomedIn)
{
    const std::vector<TNameRequest> names = CrowdedRow();
    const QRectF map(0, 0, 400, 200);
    const std::vector<QLineF> row{QLineF(100, 100, 240, 100)};
    const auto atOne = PlaceStationNames(names, Marks(names), row, 3, map, 1);
    EXPECT_GT(Placed(atOne), 0);
    EXPECT_LT(Placed(atOne), 8);
    const auto atFour = PlaceStationNames(names, Marks(names), row, 3, map, 4);
    ASSERT_EQ(Placed(atFour), 8);
    for (const auto& places : {atOne, atFour})
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j)
                EXPECT_FALSE(places[i] && places[j] && places[i]->intersects(*places[j])) << i << " and " << j;
    // Sizes stay those on screen: a quarter of them on the map at four times.
    EXPECT_DOUBLE_EQ(atFour[0]->width(), 15);
}

TEST(PlaceStationNames, PlacesInterchangesAndTerminiFirst)
{
    // Two stations one above the other, whose names to the right would
    // overlap: the first placed takes the right, the other the left.
    std::vector<TNameRequest> names{{QPointF(100, 100), 4, QSizeF(36, 14), 0}, {QPointF(100, 112), 4, QSizeF(36, 14), 0}};
    const QRectF map(0, 0, 400, 200);
    const auto plain = PlaceStationNames(names, Marks(names), {}, 3, map, 1);
    ASSERT_TRUE(plain[0] && plain[1]);
    EXPECT_EQ(plain[0]->left(), 106);
    EXPECT_EQ(plain[1]->left(), 58);
    names[1].Rank = 1;
    const auto ranked = PlaceStationNames(names, Marks(names), {}, 3, map, 1);
    ASSERT_TRUE(ranked[0] && ranked[1]);
    EXPECT_EQ(ranked[1]->left(), 106);
    EXPECT_EQ(ranked[0]->left(), 58);
}

TEST(PlaceStationNames, CrossesAPathOnlyWhenNoPlaceIsClearOfIt)
{
    // A station where paths cross: across and down leave the corners free;
    // with both diagonals too, no place misses them all.
    const std::vector<TNameRequest> names{{QPointF(100, 100), 4, QSizeF(60, 12), 0}};
    std::vector<QLineF> paths{QLineF(0, 100, 400, 100), QLineF(100, 0, 100, 200)};
    const QRectF map(0, 0, 400, 200);
    const auto corner = PlaceStationNames(names, Marks(names), paths, 3, map, 1);
    ASSERT_TRUE(corner[0]);
    EXPECT_GT(corner[0]->left(), 100);
    EXPECT_LT(corner[0]->bottom(), 100);
    paths.insert(paths.end(), {QLineF(0, 0, 200, 200), QLineF(0, 200, 200, 0)});
    const auto crossing = PlaceStationNames(names, Marks(names), paths, 3, map, 1);
    ASSERT_TRUE(crossing[0]);
    EXPECT_EQ(*crossing[0], QRectF(106, 94, 60, 12)) << "the first place clear of the station";
}

}  // namespace

}  // namespace Mivel
