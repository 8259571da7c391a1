// The sea closed from coastline ways along the box's edge, and refused
// where a coastline would flood the land.

#include "osm/Sea.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Mivel {

namespace {

// West, south, east, north, as in plain x and y: the corners are (0, 0) and (10, 10).
const TGeoBox Box{0, 0, 10, 10};

bool InRings(const std::vector<TStreetRing>& rings, TStreetPoint point)
{
    // Flips at each edge crossed by a ray going east from the point, so an odd count means inside.
    // For (5, 5) in the ring from (3, 3) to (7, 7), only the side at x = 7 lies to the east: one
    // flip, inside. The rings share the one flag, so a point within two of them counts as outside.
    bool inside = false;
    // An edge counts only when its ends lie on different sides of the point's height. That skips
    // level edges, whose height of zero would otherwise be the divisor.
    for (const TStreetRing& ring : rings)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            if ((ring[i].Y > point.Y) != (ring[j].Y > point.Y)
                && point.X < (ring[j].X - ring[i].X) * (point.Y - ring[i].Y) / (ring[j].Y - ring[i].Y) + ring[i].X)
                inside = !inside;
    return inside;
}

bool IsSea(const TSea& sea, TStreetPoint point)
{
    // Islands are kept apart from the water around them, so a point in both is land.
    return InRings(sea.Water, point) && !InRings(sea.Land, point);
}

// A way through the points, its nodes numbered from `first`; a ring ends
// on its first node.
TCoastWay Coast(std::vector<TStreetPoint> points, std::int64_t first, bool ring = false)
{
    TCoastWay way;
    // Ways meet by node number: a two-point way from 1 has nodes 1 and 2, and one from 2 continues
    // it. Ways meant to stay apart start at 1 and 11.
    for (std::size_t i = 0; i < points.size(); ++i)
        way.Nodes.push_back(first + static_cast<std::int64_t>(i));
    way.Points = points;
    if (ring) {
        way.Nodes.push_back(first);
        way.Points.push_back(points.front());
    }
    return way;
}

struct TSeaCase {
    const char* Name;
    std::vector<TCoastWay> Ways;
    std::vector<TStreetPoint> Sea;
    std::vector<TStreetPoint> Land;
};

void PrintTo(const TSeaCase& sea, std::ostream* out)
{
    *out << sea.Name;
}

class SeaOfTheBox : public testing::TestWithParam<TSeaCase> {};

TEST_P(SeaOfTheBox, LeavesTheLandOnTheCoastlinesLeft)
{
    const TSeaOutcome outcome = MakeSea(GetParam().Ways, Box);
    ASSERT_TRUE(outcome.Sea);
    for (const TStreetPoint& point : GetParam().Sea)
        EXPECT_TRUE(IsSea(*outcome.Sea, point)) << point.X << " " << point.Y;
    for (const TStreetPoint& point : GetParam().Land)
        EXPECT_FALSE(IsSea(*outcome.Sea, point)) << point.X << " " << point.Y;
}

// A coastline has land on its left and sea on its right, so the direction of the points decides
// each case. With two bays, each must close on its own stretch of the edge, or the land between
// them at (5, 2) would flood. A coastline that never enters the box leaves it all land, even where
// its right side faces the box.
INSTANTIATE_TEST_SUITE_P(
    Coastlines, SeaOfTheBox,
    testing::Values(
        TSeaCase{"EastwardsTheSeaIsSouth", {Coast({{-1, 5}, {11, 5}}, 1)}, {{5, 2}, {0.5, 0.5}, {9.5, 0.5}},
                 {{5, 8}, {0.5, 9.5}, {9.5, 9.5}}},
        TSeaCase{"WestwardsTheSeaIsNorth", {Coast({{11, 5}, {-1, 5}}, 1)}, {{5, 8}, {9.5, 9.5}}, {{5, 2}, {0.5, 0.5}}},
        TSeaCase{"ACapeAcrossACorner", {Coast({{-1, 8}, {2, 11}}, 1)}, {{5, 5}, {9, 9}, {1, 1}}, {{0.2, 9.8}}},
        TSeaCase{"ABayInOneEdge", {Coast({{3, -1}, {3, 5}, {7, 5}, {7, -1}}, 1)}, {{5, 2}},
                 {{1, 1}, {9, 1}, {5, 8}}},
        TSeaCase{"TwoBaysInOneEdge",
                 {Coast({{3, -1}, {3, 4}, {4, 4}, {4, -1}}, 1), Coast({{6, -1}, {6, 4}, {7, 4}, {7, -1}}, 11)},
                 {{3.5, 2}, {6.5, 2}},
                 {{5, 2}, {1, 1}, {9, 1}, {5, 8}}},
        TSeaCase{"AnIslandInTheBox", {Coast({{3, 3}, {7, 3}, {7, 7}, {3, 7}}, 1, true)}, {{1, 1}, {9, 9}}, {{5, 5}}},
        TSeaCase{"AnIslandThatLeavesTheBox", {Coast({{5, -5}, {15, -5}, {15, 5}, {5, 5}}, 1, true)},
                 {{2, 2}, {8, 8}}, {{8, 2}}},
        // Ways given out of order are joined end to end.
        TSeaCase{"ACoastlineInPieces", {Coast({{5, 5}, {11, 5}}, 2), Coast({{-1, 5}, {5, 5}}, 1)}, {{5, 2}},
                 {{5, 8}}},
        TSeaCase{"ACoastlineOutsideTheBox", {Coast({{-1, 20}, {11, 20}}, 1)}, {}, {{5, 5}}}),
    [](const testing::TestParamInfo<TSeaCase>& sea) { return std::string(sea.param.Name); });

TEST(Sea, NoneWithoutCoastlines)
{
    const TSeaOutcome outcome = MakeSea({}, Box);
    // No coastline is an answer, a sea with no rings; a broken one gives no sea at all.
    ASSERT_TRUE(outcome.Sea);
    EXPECT_TRUE(outcome.Sea->Water.empty());
    EXPECT_TRUE(outcome.Sea->Land.empty());
}

TEST(Sea, NoneWhereACoastlineIsBroken)
{
    struct TBroken {
        std::vector<TCoastWay> Ways;
        TStreetPoint At;
    };
    // In the last case both lines run east: the upper puts sea below y = 7, the lower land above y
    // = 3, so the strip between is claimed by both. The break is told at (10, 7), where the upper
    // line leaves the box.
    for (const TBroken& broken : {
             // It ends inside the box: its sea cannot be closed.
             TBroken{{Coast({{-1, 5}, {5, 5}}, 1)}, {5, 5}},
             TBroken{{Coast({{5, 5}, {11, 5}}, 1)}, {5, 5}},
             // Two that each put the land where the other puts the sea.
             TBroken{{Coast({{-1, 7}, {11, 7}}, 1), Coast({{-1, 3}, {11, 3}}, 11)}, {10, 7}},
         }) {
        const TSeaOutcome outcome = MakeSea(broken.Ways, Box);
        EXPECT_FALSE(outcome.Sea);
        EXPECT_EQ(outcome.BrokenAt, broken.At);
    }
}

}  // namespace

}  // namespace Mivel
