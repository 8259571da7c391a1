#include "sim/LinePosition.h"

#include "sim/Kinematics.h"
#include "sim/Numeric.h"
#include "tests/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Mivel {

namespace {

struct PlacedCase {
    const char* what;
    int seg;
    double x;
    double y;
    int dir;
    bool onLine;
    double fromStart;  // hand-computed from the vertex table
    double toNextTerminus;
};

class PlacedCityTrain : public testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedCityTrain, IsLocatedAlongTheLine)
{
    const PlacedCase& c = GetParam();
    TLine line;
    BuildLine(line);
    const TRame train{static_cast<std::uint8_t>(c.seg), c.x, c.y, static_cast<std::int8_t>(c.dir), true};
    const TLinePosition where = LocateCityTrain(line, train);
    EXPECT_EQ(where.OnLine, c.onLine);
    if (c.onLine) {
        EXPECT_NEAR(where.FromStart, c.fromStart, 1e-9);
        EXPECT_NEAR(where.ToNextTerminus, c.toNextTerminus, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(CityTrainPosition, PlacedCityTrain, testing::Values(
    PlacedCase{"StartTerminusOutbound", 1, 82, 488, 1, true, 0, 915},
    PlacedCase{"StartTerminusInbound", 1, 82, 488, -1, true, 0, 0},
    // 7 of segment 2's 28 pixels of x: a quarter of its Len of 40, after segment 1's 31.
    PlacedCase{"SlopedSegment2", 2, 89, 526, 1, true, 31 + 10, 915 - 41},
    PlacedCase{"StraightSegment11Outbound", 11, 384, 223, 1, true, 513 + 73, 915 - 586},
    PlacedCase{"StraightSegment11Inbound", 11, 384, 223, -1, true, 586, 586},
    PlacedCase{"VerticalSegment9GoingUp", 9, 285, 300, -1, true, 369 + 56, 425},
    PlacedCase{"SlopedSegment14Outbound", 14, 557, 101.5, 1, true, 729 + 93, 93},
    PlacedCase{"SlopedSegment14Inbound", 14, 557, 101.5, -1, true, 822, 822},
    PlacedCase{"FarEndTurn", 14, 620.5, 38.5, 1, true, 729 + 129.5 * 186 / 132, 186 - 129.5 * 186 / 132},
    PlacedCase{"LastXOfTheLine", 14, 621.49, 38, 1, true, 729 + 130.49 * 186 / 132, 186 - 130.49 * 186 / 132},
    PlacedCase{"PastTheLastX", 14, 621.5, 37.5, 1, false, 0, 0},
    PlacedCase{"FirstXOfTheLine", 2, 81.5, 518.5, -1, true, 31 - 0.5 * 40 / 28, 31 - 0.5 * 40 / 28},
    PlacedCase{"BeforeTheFirstX", 2, 81.49, 518.49, -1, false, 0, 0},
    // The next tick turns it back: it has arrived.
    PlacedCase{"TurningAboveTheStartTerminus", 1, 82, 487.5, -1, true, 0, 0},
    PlacedCase{"OutboundAboveTheStartTerminus", 1, 82, 487.5, 1, false, 0, 0},
    PlacedCase{"TwoStepsAboveTheStartTerminus", 1, 82, 486.5, -1, false, 0, 0},
    PlacedCase{"NoSegmentZero", 0, 300, 223, 1, false, 0, 0},
    PlacedCase{"NoSegmentFifteen", 15, 300, 223, 1, false, 0, 0}),
    [](const testing::TestParamInfo<PlacedCase>& info) { return std::string(info.param.what); });

TLinePosition Where(const SimFixture& f, int i = 1)
{
    return LocateCityTrain(f.sim.Line, f.train(i));
}

TEST(CityTrainPosition, ReversedBelowVertexOneATrainIsOffTheLineUntilSensBringsItBack)
{
    SimFixture f;
    f.runUntil(121);
    ReverseCityTrains(f.sim);
    EXPECT_TRUE(Where(f).OnLine) << "until the next tick";
    for (std::uint32_t t = 122; t <= 140; ++t) {
        f.runUntil(t);
        ASSERT_FALSE(Where(f).OnLine) << t;
    }
    ReverseCityTrains(f.sim);
    f.runUntil(170);
    EXPECT_TRUE(Where(f).OnLine);
    EXPECT_EQ(f.train(1).Dir, 1);
}

TEST(CityTrainPosition, ReversedAtTheFarEndATrainEitherRunsOffTheLineOrShuttlesOnIt)
{
    SimFixture runaway;
    runaway.runUntil(1005);  // outbound at x 620.895
    ReverseCityTrains(runaway.sim);
    for (std::uint32_t t = 1006; t <= 1020; ++t) {
        runaway.runUntil(t);
        ASSERT_FALSE(Where(runaway).OnLine) << t;
    }

    SimFixture shuttle;
    shuttle.runUntil(17581);  // outbound at x 620.502, a later lap
    ASSERT_LT(shuttle.train(1).X, 620.79);
    ReverseCityTrains(shuttle.sim);
    for (std::uint32_t t = 17582; t <= 17600; ++t) {
        shuttle.runUntil(t);
        const TLinePosition where = Where(shuttle);
        ASSERT_TRUE(where.OnLine) << t;
        EXPECT_NEAR(where.FromStart, 912, 1.0) << t;
        // Its next terminus flips with its direction on every tick.
        EXPECT_EQ(where.ToNextTerminus < 4, shuttle.train(1).Dir == 1) << t;
        EXPECT_EQ(where.ToNextTerminus > 911, shuttle.train(1).Dir == -1) << t;
    }
}

TEST(CityTrainPosition, ShuttlingAboveTheStartTerminusIsOffTheLine)
{
    SimFixture f;
    f.runUntil(50);
    ReverseCityTrains(f.sim);
    f.runUntil(91);  // launched inbound, at y 487, not yet turned
    EXPECT_TRUE(Where(f).OnLine);
    EXPECT_EQ(Where(f).FromStart, 0.0);
    ReverseCityTrains(f.sim);
    for (std::uint32_t t = 92; t <= 100; ++t) {
        f.runUntil(t);
        ASSERT_FALSE(Where(f).OnLine) << t;
    }
}

TEST(CityTrainPosition, LaunchedInboundATrainTurnsAtTheStartTerminusOnTheLine)
{
    SimFixture f;
    f.runUntil(50);
    ReverseCityTrains(f.sim);
    const double expected[] = {0, 0, 0, 1};  // y 488, 487, then turned: 488, 489
    for (std::uint32_t t = 90; t <= 93; ++t) {
        f.runUntil(t);
        const TLinePosition where = Where(f);
        ASSERT_TRUE(where.OnLine) << t;
        EXPECT_EQ(where.FromStart, expected[t - 90]) << t;
    }
    EXPECT_EQ(Where(f).ToNextTerminus, 914.0);
}

TEST(CityTrainPosition, ReversedBelowVerticalSegmentNineATrainSkipsItOnTheLine)
{
    SimFixture f;
    f.runUntil(1553);  // inbound at (285.024, 358.976), below vertex 8
    ReverseCityTrains(f.sim);
    f.runUntil(1554);
    ASSERT_EQ(f.train(1).Seg, 8);
    ASSERT_TRUE(Where(f).OnLine);
    const double before = Where(f).FromStart;
    EXPECT_NEAR(before, 369, 1.5) << "at vertex 8";
    f.runUntil(1555);
    ASSERT_EQ(f.train(1).Seg, 10);
    ASSERT_TRUE(Where(f).OnLine);
    EXPECT_NEAR(Where(f).FromStart - before, 107 + 1, 1.0) << "segment 9 skipped in one step";
}

// The units left count ticks: without "Sens", the distance to the next
// terminus foretells the tick of the next turn. The real trip is a few ticks
// longer, since trains overrun the vertical segments' ends before being
// reassigned, and ends 2.5 units early at the far end, which turns trains
// two pixels short of vertex 14.
TEST(CityTrainPosition, WithoutSensTheDistanceToTheNextTerminusCountsTheTicksToTheTurn)
{
    SimFixture f;
    std::vector<TRame> states{f.train(1)};  // index = tick
    while (f.sim.TickCounter < 20000) {
        f.runUntil(f.sim.TickCounter + 1);
        states.push_back(f.train(1));
    }
    std::size_t turn = states.size() - 1;
    for (std::size_t t = states.size() - 2; t >= 90; --t) {
        if (states[t + 1].Dir != states[t].Dir)
            turn = t + 1;
        if (turn == states.size() - 1)
            continue;  // no later turn on record
        const TLinePosition where = LocateCityTrain(f.sim.Line, states[t]);
        ASSERT_TRUE(where.OnLine) << t;
        const double early = where.ToNextTerminus - static_cast<double>(turn - t);
        ASSERT_GE(early, -16.0) << t;
        ASSERT_LE(early, 3.0) << t;
    }
}

// Beeps that the next tick's segment rules sound for train i alone.
int BeepsOnNextTick(const TSimulation& sim, int i)
{
    TSimulation alone = sim;
    int beeps = 0;
    alone.Beep = [&beeps] { ++beeps; };
    for (int j = 1; j <= TrainTableSize; ++j)
        alone.Rames[j].Active = j == i;
    AssignSegments(alone);
    return beeps;
}

// Random "Sens" presses reach every kind of off-the-line position. The simulation's own
// beeps agree with the verdict: a train off the line beeps on the next tick;
// one on the line beeps only at the start terminus.
TEST(CityTrainPosition, UnderRandomSensPressesTheVerdictMatchesTheBeepsAndDistancesStayOnTheLine)
{
    SimFixture f;
    std::mt19937 random(20240611);
    int beforeTheStart = 0;
    int aboveTheStart = 0;
    int beyondTheFarEnd = 0;
    while (f.sim.TickCounter < 30000) {
        if (random() % 40 == 0)
            ReverseCityTrains(f.sim);
        f.runUntil(f.sim.TickCounter + 1);
        for (int i = 1; i < f.sim.NRame; ++i) {
            const TLinePosition where = Where(f, i);
            const int beeps = BeepsOnNextTick(f.sim, i);
            if (where.OnLine) {
                ASSERT_GE(where.FromStart, 0.0);
                ASSERT_LE(where.FromStart, 915.0);
                ASSERT_TRUE(beeps == 0 || Round(f.train(i).X) == 82) << "tick " << f.sim.TickCounter << " train " << i;
            } else {
                const std::int64_t rx = Round(f.train(i).X);
                ++(rx < 82 ? beforeTheStart : rx > 621 ? beyondTheFarEnd : aboveTheStart);
                ASSERT_EQ(beeps, 1) << "tick " << f.sim.TickCounter << " train " << i;
            }
        }
    }
    EXPECT_GT(beforeTheStart, 0);
    EXPECT_GT(aboveTheStart, 0);
    EXPECT_GT(beyondTheFarEnd, 0);
}

}  // namespace

}  // namespace Mivel
