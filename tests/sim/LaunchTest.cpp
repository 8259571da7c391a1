/*
 * Pins the launch timetable of the city line: one train every 90 ticks, each moving on its launch
 * tick, until 19 run.
 */
#include "tests/sim/SimFixture.h"

#include <gtest/gtest.h>

namespace Mivel {

namespace {

TEST(Launch, NothingRunsBeforeTick90ButTheCounterAdvances)
{
    SimFixture f;
    f.runUntil(89);
    EXPECT_EQ(f.sim.TickCounter, 89u);
    EXPECT_EQ(f.sim.NRame, 1);
    for (int i = 1; i <= TrainTableSize; ++i) {
        EXPECT_FALSE(f.train(i).Active);
        EXPECT_EQ(f.train(i).X, 82.0);
        EXPECT_EQ(f.train(i).Y, 489.0);
    }
}

TEST(Launch, ATrainLaunchedOnATickAlsoMovesOnIt)
{
    SimFixture f;
    EXPECT_EQ(f.runUntil(90), 0);
    EXPECT_TRUE(f.train(1).Active);
    EXPECT_EQ(f.train(1).Seg, 1);
    EXPECT_EQ(f.train(1).X, 82.0);
    EXPECT_EQ(f.train(1).Y, 490.0);
    EXPECT_FALSE(f.train(2).Active);
}

TEST(Launch, TrainKStartsAtTick90KAndNoMoreThan19EverRun)
{
    SimFixture f;
    for (int k = 1; k <= 19; ++k) {
        SCOPED_TRACE(k);
        // Looking one tick early as well proves the launch falls on 90k exactly, not merely by
        // then.
        f.runUntil(90 * k - 1);
        EXPECT_FALSE(f.train(k).Active);
        f.runUntil(90 * k);
        EXPECT_TRUE(f.train(k).Active);
        EXPECT_EQ(f.sim.NRame, k + 1);
    }
    // NRame is one past the last launched train, so 20 means 19 trains, even after 40 launch
    // periods.
    f.runUntil(90 * 40);
    EXPECT_EQ(f.sim.NRame, 20);
    EXPECT_FALSE(f.train(20).Active);
}

}  // namespace

}  // namespace Mivel
