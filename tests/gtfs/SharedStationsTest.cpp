// Stops of several lines that are one station come out at one point under
// one name, so that the map draws them once.

#include "tests/gtfs/TestFeed.h"

#include <gtest/gtest.h>

#include <string>

namespace Mivel {

namespace {

constexpr int H8 = 8 * 3600;
constexpr double MetreOfLatitude = 1.0 / 111'200;

struct TSharedCase {
    const char* What;
    std::string Across;  // the middle stop of the line from west to east: id, name, parent
    std::string AcrossName;
    std::string AcrossParent;
    std::string Up;      // and of the line from south to north
    std::string UpName;
    std::string UpParent;
    double Apart = 0;    // metres north of the first
    bool OnePlace = false;
};

void PrintTo(const TSharedCase& c, std::ostream* os)
{
    *os << c.What;
}

class SharedStation : public testing::TestWithParam<TSharedCase> {};

TEST_P(SharedStation, IsOnePointAndOneNameOnlyWhenOnePlace)
{
    const TSharedCase& c = GetParam();
    TTestFeed feed;
    feed.Route("A", "A", "Ouest – Est").Route("B", "B", "Sud – Nord");
    feed.Stop("W", "Ouest", 48.58, 7.70).Stop("E", "Est", 48.58, 7.80);
    feed.Stop("S", "Sud", 48.53, 7.75).Stop("N", "Nord", 48.63, 7.75);
    feed.Stop("P", "Homme de Fer", 48.58, 7.75);
    feed.Stop(c.Across, c.AcrossName, 48.58, 7.75, c.AcrossParent);
    if (c.Up != c.Across)
        feed.Stop(c.Up, c.UpName, 48.58 + c.Apart * MetreOfLatitude, 7.75, c.UpParent);
    feed.TimedTrip("A", "a", {"W", c.Across, "E"}, H8).TimedTrip("B", "b", {"S", c.Up, "N"}, H8);
    const TFeedImport import = feed.Import();
    ASSERT_TRUE(import.File) << testing::PrintToString(Messages(import.Problems));
    const TFileLine& across = import.File->Lines.at(0);
    const TFileLine& up = import.File->Lines.at(1);
    const TStation& a = across.Stations.at(1);
    const TStation& b = up.Stations.at(1);
    const TMapPoint at = across.Vertices[static_cast<std::size_t>(a.Vertex)];
    const TMapPoint bt = up.Vertices[static_cast<std::size_t>(b.Vertex)];
    EXPECT_EQ(at == bt, c.OnePlace) << at.X << "," << at.Y << " and " << bt.X << "," << bt.Y;
    if (c.OnePlace) {
        EXPECT_EQ(a.Name, b.Name);
    }
    // The line's own ends stay where they were.
    EXPECT_EQ(across.Stations.front().Name, "Ouest");
    EXPECT_EQ(up.Stations.back().Name, "Nord");
}

INSTANTIATE_TEST_SUITE_P(Stops, SharedStation, testing::Values(
    TSharedCase{"OneStopOfTwoLines", "X", "Halles", "", "X", "Halles", "", 0, true},
    TSharedCase{"PlatformsOfOneParent", "Q1", "Quai 1", "P", "Q2", "Quai 2", "P", 60, true},
    TSharedCase{"PlatformsOfOneParentFarApart", "Q1", "Quai 1", "P", "Q2", "Quai 2", "P", 400, false},
    TSharedCase{"OneNameAFewMetresApart", "R1", "République", "", "R2", "République", "", 20, true},
    TSharedCase{"OneNameAcrossTown", "R1", "République", "", "R2", "République", "", 300, false},
    TSharedCase{"TwoNamesSideBySide", "R1", "République", "", "R2", "Broglie", "", 20, false}),
    [](const testing::TestParamInfo<TSharedCase>& info) { return std::string(info.param.What); });

TEST(SharedStation, StaysOnTheShapeOfALineThatFollowsOne)
{
    // Line A runs along a shape 30 metres north of the stop it shares with
    // line B, which joins its stops by straight lines: A is not bent off
    // its street, B comes to it.
    TTestFeed feed;
    feed.Route("A", "A", "Ouest – Est").Route("B", "B", "Sud – Nord");
    const double street = 48.58 + 30 * MetreOfLatitude;
    feed.Stop("W", "Ouest", street, 7.70).Stop("E", "Est", street, 7.80);
    feed.Stop("S", "Sud", 48.53, 7.75).Stop("N", "Nord", 48.63, 7.75).Stop("X", "Halles", 48.58, 7.75);
    feed.Shape("along", {{street, 7.70}, {street, 7.75}, {street, 7.80}});
    feed.TimedTrip("A", "a", {"W", "X", "E"}, H8, 120, 0, "along").TimedTrip("B", "b", {"S", "X", "N"}, H8);
    const TFeedImport import = feed.Import();
    ASSERT_TRUE(import.File) << testing::PrintToString(Messages(import.Problems));
    const TFileLine& across = import.File->Lines.at(0);
    const TFileLine& up = import.File->Lines.at(1);
    const TMapPoint shared = across.Vertices[static_cast<std::size_t>(across.Stations.at(1).Vertex)];
    for (const TMapPoint& vertex : across.Vertices)
        EXPECT_NEAR(vertex.Y, across.Vertices.front().Y, 1e-6);
    EXPECT_EQ(up.Vertices[static_cast<std::size_t>(up.Stations.at(1).Vertex)], shared);
}

}  // namespace

}  // namespace Mivel
