#include "traffic/CityTrainDescription.h"

#include "tests/display/FrameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mivel {

namespace {

using Lines = std::vector<std::string>;

// Positions read off `mivel-trace --ticks 1500`: train 1 at (285.0242,
// 305.9758) on segment 9, train 3 at x 397.0242 on segment 11, and train 16,
// 60 ticks after its launch, 28 steps of 0.7 along segment 2 from x 82.7.
TEST(CityTrainSummary, NamesTheTrainItsSegmentDirectionAndPositionAsThePanelWritesThem)
{
    FrameFixture f;
    f.runUntil(1500);
    EXPECT_EQ(CityTrainSummary(f.sim, 1), "Rame1 \u00B7 segment 9 \u00B7 inbound \u00B7 x 285.02, y 305.98");
    EXPECT_EQ(CityTrainSummary(f.sim, 3), "Rame3 \u00B7 segment 11 \u00B7 inbound \u00B7 x 397.02, y 223.00");
    EXPECT_EQ(CityTrainSummary(f.sim, 16), "Rame16 \u00B7 segment 2 \u00B7 outbound \u00B7 x 102.30, y 539.30");
}

struct CardCase {
    const char* what;
    int seg;
    double x;
    double y;
    int dir;
    int speed;
    const char* along;
    const char* toTerminus;
};

class PlacedCityTrainCard : public testing::TestWithParam<CardCase> {};

// Units from the vertex table by hand; at ×1 one unit takes a 10 ms tick.
TEST_P(PlacedCityTrainCard, GivesTheDistancesAndTimeAtTheCurrentSpeed)
{
    const CardCase& c = GetParam();
    FrameFixture f;
    f.place(7, c.x, c.y, static_cast<std::int8_t>(c.dir));
    f.sim.Rames[7].Seg = static_cast<std::uint8_t>(c.seg);
    const Lines card = CityTrainCard(f.sim, 7, c.speed);
    ASSERT_EQ(card.size(), 4u);
    EXPECT_EQ(card[0], "Rame7 \u00B7 segment " + std::to_string(c.seg) + " \u00B7 "
                           + (c.dir == 1 ? "outbound" : "inbound"));
    EXPECT_EQ(card[2], c.along);
    EXPECT_EQ(card[3], c.toTerminus);
}

INSTANTIATE_TEST_SUITE_P(CityTrainCard, PlacedCityTrainCard, testing::Values(
    // Segment 11 runs straight from x 311 to 457, after 513 units.
    CardCase{"StraightOutbound", 11, 384, 223, 1, 1,
             "586.0 of 915 along the line", "329.0 to the far terminus \u00B7 3.29 s"},
    CardCase{"StraightInboundTwiceAsFast", 11, 384, 223, -1, 2,
             "586.0 of 915 along the line", "586.0 to the start terminus \u00B7 2.93 s"},
    // Segment 14 slopes from (491, 167) to (623, 36) over 186 units, after 729.
    CardCase{"SlopedOutbound16TimesAsFast", 14, 557, 101.5, 1, 16,
             "822.0 of 915 along the line", "93.0 to the far terminus \u00B7 0.06 s"},
    CardCase{"SlopedInbound", 14, 557, 101.5, -1, 1,
             "822.0 of 915 along the line", "822.0 to the start terminus \u00B7 8.22 s"},
    CardCase{"AtTheStartTerminusOutbound64TimesAsFast", 1, 82, 488, 1, 64,
             "0.0 of 915 along the line", "915.0 to the far terminus \u00B7 0.14 s"},
    CardCase{"AtTheStartTerminusInbound", 1, 82, 488, -1, 1,
             "0.0 of 915 along the line", "0.0 to the start terminus \u00B7 0.00 s"},
    // 129.5 of 132 pixels of x: 182.48 units.
    CardCase{"TurningAtTheFarEnd", 14, 620.5, 38.5, 1, 1,
             "911.5 of 915 along the line", "3.5 to the far terminus \u00B7 0.04 s"}),
    [](const testing::TestParamInfo<CardCase>& info) { return std::string(info.param.what); });

TEST(CityTrainCard, FollowsTheTrainAndItsReversalFromTheNextTick)
{
    FrameFixture f;
    f.runUntil(1500);
    // Segment 9 climbs from y 356 after 369 units; at y 305.9758, 50.02 of them.
    EXPECT_EQ(CityTrainCard(f.sim, 1, 1), (Lines{"Rame1 \u00B7 segment 9 \u00B7 inbound", "x 285.02, y 305.98",
                                            "419.0 of 915 along the line",
                                            "419.0 to the start terminus \u00B7 4.19 s"}));
    ReverseCityTrains(f.sim);
    f.runUntil(1501);
    EXPECT_EQ(CityTrainCard(f.sim, 1, 4), (Lines{"Rame1 \u00B7 segment 9 \u00B7 outbound", "x 285.02, y 304.98",
                                            "420.0 of 915 along the line",
                                            "495.0 to the far terminus \u00B7 1.24 s"}));
}

TEST(CityTrainCard, SaysWhenTheTrainIsOffTheLine)
{
    FrameFixture f;
    f.runUntil(121);  // outbound below vertex 1, still on segment 1
    ReverseCityTrains(f.sim);
    f.runUntil(122);
    EXPECT_EQ(CityTrainCard(f.sim, 1, 1),
              (Lines{"Rame1 \u00B7 segment 2 \u00B7 inbound", "x 81.30, y 518.30", "Off the line"}));
}

}  // namespace

}  // namespace Mivel
