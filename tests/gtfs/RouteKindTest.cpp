// What a route_type says runs on the route, basic and extended types alike,
// in the order the window lists routes.

#include "gtfs/RouteKind.h"
#include "gtfs/RouteKindNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Mivel {

namespace {

TEST(RouteKind, TellsEachTypeItsKindAndWhetherItIsRail)
{
    const struct {
        int Type;
        const char* Word;
        bool Rail;
    } cases[] = {
        {0, "tram", true},         {1, "metro", true},        {2, "rail", true},        {3, "bus", false},
        {4, "ferry", false},       {5, "cable tram", true},   {6, "aerial lift", false}, {7, "funicular", true},
        {11, "trolleybus", false}, {12, "monorail", true},    {8, "other", false},      {-1, "other", false},
        // Extended types: the first and the last of a hundred, and the few
        // that are not their hundred's kind.
        {100, "rail", true},       {199, "rail", true},       {200, "coach", false},    {300, "rail", true},
        {400, "metro", true},      {401, "metro", true},      {405, "monorail", true},  {499, "metro", true},
        {500, "metro", true},      {600, "metro", true},      {700, "bus", false},      {715, "bus", false},
        {800, "trolleybus", false}, {900, "tram", true},      {999, "tram", true},      {1000, "ferry", false},
        {1100, "air", false},      {1200, "ferry", false},    {1300, "aerial lift", false}, {1400, "funicular", true},
        {1500, "taxi", false},     {1700, "other", false},    {1701, "cable tram", true}, {1702, "other", false},
        {1800, "other", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        EXPECT_EQ(std::string(RouteKindWord(RouteKindOf(c.Type))), c.Word);
        EXPECT_EQ(IsRailType(c.Type), c.Rail);
    }
}

TEST(RouteKind, OrdersRailKindsFirstKeepingTheFeedsOrderWithinAKind)
{
    //                       0  1    2  3    4  5  6   7
    const std::vector<int> types{3, 900, 1, 0, 700, 2, 7, 109};
    // Trams (900, 0), the metro, rail (2, 109), the funicular, then buses.
    EXPECT_EQ(RailFirstOrder(types), (std::vector<std::size_t>{1, 3, 2, 5, 7, 6, 0, 4}));
    EXPECT_TRUE(RailFirstOrder({}).empty());
}

}  // namespace

}  // namespace Mivel
