/*
 * Steps a SimFixture to chosen ticks, presses the reversal and reads train 1's direction, position
 * and beeps. A press alters the sign of Dir at once, 1 being outbound and -1 inbound, while its
 * effect on position shows in later ticks. Since runUntil returns the beeps of the last tick it
 * ran, the tests that expect a beep on every tick advance by one tick at a time.
 */
#include "tests/sim/SimFixture.h"

#include <gtest/gtest.h>

namespace Mivel {

namespace {

TEST(Reversal, PressedBeforeTheFirstLaunchStartsTrainOneInbound)
{
    SimFixture f;
    f.runUntil(50);
    ReverseCityTrains(f.sim);
    EXPECT_EQ(f.train(1).Dir, -1);
    EXPECT_EQ(f.train(2).Dir, 1) << "only trains 1 to NRame are flipped";

    // Inbound from the start, Y falls to 487 before the terminus rule acts. Tick 92 then turns the
    // train, beeps once and brings it back to 488.
    EXPECT_EQ(f.runUntil(90), 0);
    EXPECT_EQ(f.train(1).Y, 488.0);
    EXPECT_EQ(f.runUntil(91), 0);
    EXPECT_EQ(f.train(1).Y, 487.0);
    EXPECT_EQ(f.runUntil(92), 1);
    EXPECT_EQ(f.train(1).Dir, 1);
    EXPECT_EQ(f.train(1).Y, 488.0);
    // An unreversed train is turned at the far end in tick 1006, so a delay of four ticks puts
    // this turn at 1010.
    f.runUntil(1009);
    EXPECT_EQ(f.train(1).Dir, 1) << "from then on it runs outbound normally,";
    f.runUntil(1010);
    EXPECT_EQ(f.train(1).Dir, -1) << "four ticks behind an unreversed train";
}

TEST(Reversal, PressedTwiceBetweenTwoTicksChangesNothing)
{
    SimFixture plain;
    SimFixture pressed;
    plain.runUntil(500);
    pressed.runUntil(500);
    ReverseCityTrains(pressed.sim);
    ReverseCityTrains(pressed.sim);
    plain.runUntil(3000);
    pressed.runUntil(3000);
    // Trains are numbered from 1, hence the inclusive upper bound.
    for (int i = 1; i <= TrainTableSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pressed.train(i).Dir, plain.train(i).Dir);
        EXPECT_EQ(pressed.train(i).X, plain.train(i).X);
        EXPECT_EQ(pressed.train(i).Y, plain.train(i).Y);
    }
}

TEST(Reversal, TouchesNothingButDirectionsUntilTheNextTick)
{
    SimFixture f;
    f.runUntil(300);
    const TRame before = f.train(1);
    ReverseCityTrains(f.sim);
    EXPECT_EQ(f.train(1).X, before.X);
    EXPECT_EQ(f.train(1).Y, before.Y);
    EXPECT_EQ(f.train(1).Seg, before.Seg);
    f.runUntil(301);
    f.runUntil(302);
    EXPECT_LT(f.train(1).X, before.X) << "sent back the way it came";
}

TEST(Reversal, BelowVertexOneItLeavesTheLineAndBeepsEveryTick)
{
    SimFixture f;
    f.runUntil(121);  // at (82, 521), outbound, still on segment 1
    ReverseCityTrains(f.sim);
    // The train has already passed vertex 1, so this tick puts it on segment 2 while it is still
    // inbound, and X falls away from the line.
    EXPECT_EQ(f.runUntil(122), 1);
    EXPECT_EQ(f.train(1).Seg, 2);
    EXPECT_LT(f.train(1).X, 81.5);
    for (std::uint32_t t = 123; t < 180; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(f.runUntil(t), 1);
    }
}

TEST(Reversal, AboveTheStartTerminusItShuttlesAndBeepsEveryTick)
{
    SimFixture f;
    ReverseCityTrains(f.sim);
    f.runUntil(91);  // inbound at (82, 487), not yet turned
    ReverseCityTrains(f.sim);
    // Each tick flips the direction before moving, and Y never gets back to 488. The press leaves
    // Dir at 1, tick 92 flips it to -1 and moves to 486, then tick 93 flips it again and moves to
    // 487.
    for (std::uint32_t t = 92; t < 100; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(f.runUntil(t), 1);
        EXPECT_EQ(f.train(1).Y, t % 2 == 0 ? 486.0 : 487.0);
    }
}

TEST(Reversal, NearTheFarTerminusItRunsOnPastTheEndBeepingEveryTick)
{
    SimFixture f;
    f.runUntil(1005);  // outbound at x 620.895, the next assignment would turn it
    ReverseCityTrains(f.sim);
    EXPECT_EQ(f.runUntil(1006), 0) << "the far-end rule flips it outbound again";
    EXPECT_EQ(f.train(1).Dir, 1);
    EXPECT_GT(f.train(1).X, 621.5);
    for (std::uint32_t t = 1007; t < 1020; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(f.runUntil(t), 1);
        EXPECT_GT(f.train(1).X, 621.5);
    }
}

}  // namespace

}  // namespace Mivel
