/*
 * Checks how the city line's trains move, mostly by following train 1 and then tying the others to
 * it. Hand-set positions cover one lap, turn ticks cover seven, and a tick-by-tick comparison
 * shows that each later train repeats train 1's path. A long run then bounds x for all launched
 * trains. Every test starts a fresh SimFixture and only moves it forward.
 */
#include "tests/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Mivel {

namespace {

// Train 1 without any reversal, as left by the named tick.
struct LapCase {
    const char* what;
    std::uint32_t tick;
    int seg;
    int dir;
    double x;
    double y;
    int beeps;  // beeps sounded by the whole tick
};

class FirstLap : public testing::TestWithParam<LapCase> {};

TEST_P(FirstLap, TrainOneIsWhereItsSegmentRulesPutIt)
{
    const LapCase c = GetParam();
    SimFixture f;
    // The result covers the last tick alone: the case at 1006 expects 0 although the run passes
    // the beep of tick 122.
    EXPECT_EQ(f.runUntil(c.tick), c.beeps);
    EXPECT_EQ(f.train(1).Seg, c.seg);
    EXPECT_EQ(f.train(1).Dir, c.dir);
    EXPECT_NEAR(f.train(1).X, c.x, 1e-3);
    EXPECT_NEAR(f.train(1).Y, c.y, 1e-3);
}

// Test names are made from the tick, and GoogleTest needs them unique, so two cases cannot share a
// tick.
INSTANTIATE_TEST_SUITE_P(TrainOne, FirstLap, testing::Values(
    LapCase{"launched and stepped down", 90, 1, 1, 82, 490, 0},
    LapCase{"below vertex 1, still on segment 1", 121, 1, 1, 82, 521, 0},
    LapCase{"leaves the terminus section with a beep", 122, 2, 1, 82.7, 519.7, 0 + 1},
    LapCase{"y exactly on a half", 126, 2, 1, 85.5, 522.5, 0},
    LapCase{"rx 162 and iy 518 is the vertical segment 5", 226, 5, 1, 162.01579, 517.98300, 0},
    LapCase{"turned silently two pixels short of the far end", 1006, 14, -1, 620.18550, 38.79318, 0},
    LapCase{"inbound below segment 13 goes to segment 12", 1211, 12, -1, 490.34421, 187.69437, 0},
    LapCase{"turned outbound above vertex 0 with a beep", 1927, 1, 1, 82.02421, 488.02421, 1},
    LapCase{"leaves the terminus section again", 1961, 2, 1, 82.72421, 519.72421, 1}),
    [](const testing::TestParamInfo<LapCase>& info) { return "Tick" + std::to_string(info.param.tick); });

// The lap case for this tick allows an error of 0.001, which would hide a y just off the half that
// rounds to another pixel.
TEST(Kinematics, HalfwayYIsExactlyRepresented)
{
    SimFixture f;
    f.runUntil(126);
    EXPECT_EQ(f.train(1).Y, 522.5);
}

TEST(Kinematics, TheFirstSixRoundTripsTake1839Ticks)
{
    SimFixture f;
    std::vector<std::uint32_t> turns;
    int dir = f.train(1).Dir;
    while (turns.size() < 14) {
        // Single ticks are needed to date each turn. The expected turns leave 921 ticks for the
        // inbound trip, 1006 to 1927, and 918 for the outbound one.
        f.runUntil(f.sim.TickCounter + 1);
        if (f.train(1).Dir != dir) {
            dir = f.train(1).Dir;
            turns.push_back(f.sim.TickCounter);
        }
    }
    for (std::size_t j = 0; j < 7; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(turns[2 * j], 1006 + 1839 * j);
        EXPECT_EQ(turns[2 * j + 1], 1927 + 1839 * j);
    }
}

TEST(Kinematics, EveryTrainFollowsTrainOnesPathLaunchPeriodsLater)
{
    SimFixture f;
    std::vector<TRame> first;
    // The last train starts 18 periods after the first, so this still leaves 4000 ticks to compare
    // for it.
    const std::uint32_t ticks = 4000 + 18 * LaunchPeriod;
    first.push_back(f.train(1));  // index = tick
    for (std::uint32_t t = 1; t <= ticks; ++t) {
        f.runUntil(t);
        first.push_back(f.train(1));
        for (int k = 2; k <= 19; ++k) {
            const std::uint32_t offset = (k - 1) * LaunchPeriod;
            // Offsets grow with k, so no later train can be compared yet either. Stopping here
            // also keeps the unsigned t - offset from wrapping.
            if (t <= offset)
                break;
            const TRame& own = f.train(k);
            const TRame& lead = first[t - offset];
            ASSERT_EQ(own.Active, lead.Active) << "train " << k << " tick " << t;
            ASSERT_EQ(own.Seg, lead.Seg) << "train " << k << " tick " << t;
            ASSERT_EQ(own.Dir, lead.Dir) << "train " << k << " tick " << t;
            ASSERT_EQ(own.X, lead.X) << "train " << k << " tick " << t;
            ASSERT_EQ(own.Y, lead.Y) << "train " << k << " tick " << t;
        }
    }
}

TEST(Kinematics, TrainsStayWithinTheLineForHundredsOfRoundTrips)
{
    SimFixture f;
    double low = 1e9;
    double high = -1e9;
    for (std::uint32_t t = 1; t <= 400000; ++t) {
        AdvanceTick(f.sim);
        for (int i = 1; i < f.sim.NRame; ++i) {
            low = std::min(low, f.train(i).X);
            high = std::max(high, f.train(i).X);
        }
    }
    // Off the line (rx below 82 or above 621) a train would beep every tick.
    EXPECT_GE(low, 81.8);
    // An x from 81.5 to just under 621.5 rounds onto the line, so these bounds are slightly
    // stricter than the line itself.
    EXPECT_LE(high, 621.3);
}

}  // namespace

}  // namespace Mivel
