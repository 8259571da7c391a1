/*
 * Checks the simulation of lines read from a line file against results worked out by hand.
 * StraightLine and LoopLine make small lines whose train moves a whole number of pixels a tick, so
 * positions can be compared exactly. The table of rules drives one train through turns, dwells,
 * loop ends and "Sens" presses. The tests after it cover launches on two lines at once, the search
 * for a train's next stop, and the path geometry that turns a distance into a segment and a point.
 */
#include "sim/LineFileSimulation.h"
#include "sim/LineTrainProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// A line of one train, launched on tick 1, stepping 3 pixels a tick.
TFileLine StraightLine(std::vector<TMapPoint> vertices, std::vector<int> stations = {}, double dwell = 0)
{
    // `stations` holds vertex indices, not distances. Times count 100 ticks to the unit: the
    // headway of 0.01 is one tick, a speed of 300 is 3 pixels a tick, and a dwell of 0.02 is two
    // ticks.
    TFileLine line;
    line.Code = "A";
    line.Vertices = std::move(vertices);
    for (const int vertex : stations)
        line.Stations.push_back({vertex, "S" + std::to_string(vertex)});
    line.Trains = 1;
    line.Headway = 0.01;
    line.Speed = 300;
    line.Dwell = dwell;
    return line;
}

// The vertices do not repeat the first one at the end, since the closing side is implied. The
// square of four 10-pixel sides used below is therefore 40 long.
TFileLine LoopLine(std::vector<TMapPoint> vertices)
{
    TFileLine line = StraightLine(std::move(vertices));
    line.Loop = true;
    return line;
}

// Where one train is expected after a tick.
struct TExpected {
    std::uint64_t Tick;
    // Distance along the path from vertex 0, whichever way the train is heading.
    double S;
    int Dir;
};

// Expected must be in rising tick order, because the test only runs forward and would check an
// earlier tick against a later state.
struct TRulesCase {
    const char* Name;
    TFileLine Line;
    std::vector<std::uint64_t> SensBefore;  // "Sens" pressed just before these ticks
    std::vector<TExpected> Expected;
};

// GoogleTest finds this function by its name and the argument's type. Without it, a failure would
// show the case as raw bytes.
void PrintTo(const TRulesCase& c, std::ostream* out)
{
    *out << c.Name;
}

class LineFileRules : public testing::TestWithParam<TRulesCase> {};

TEST_P(LineFileRules, MoveTheTrainAsWorkedOutByHand)
{
    const TRulesCase& c = GetParam();
    TLineFile file;
    file.Lines = {c.Line};
    TLineFileSimulation sim = StartLineFileSimulation(file);
    // A reference, so that each check sees the train as the latest tick left it.
    const TLineTrain& train = sim.Lines[0].Trains[0];
    for (const TExpected& expected : c.Expected) {
        while (sim.TickCounter < expected.Tick) {
            // Every match counts as one press, so listing a tick twice presses twice before it.
            for (const std::uint64_t sens : c.SensBefore)
                if (sens == sim.TickCounter + 1)
                    ReverseLineFileTrains(sim);
            AdvanceLineFileTick(sim);
        }
        SCOPED_TRACE(testing::Message() << "after tick " << expected.Tick);
        EXPECT_TRUE(train.Running);
        EXPECT_EQ(train.S, expected.S);
        EXPECT_EQ(train.Dir, expected.Dir);
    }
}

// Steps are 3 pixels unless a case says otherwise. What a step has left over at a terminus is run
// backwards: on a line of 10, a train at 9 would reach 12 and ends at 8. At a station the rest of
// the step is lost instead: from 9 the train stops at 10, stays for ticks 5 and 6 with a dwell of
// 0.02, and is at 13 after tick 7. A step that ends exactly on a terminus already turns the train,
// so its Dir points back along the line.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, LineFileRules,
    testing::Values(
        TRulesCase{"TurnsOnAStepEndingOnEitherTerminus",
                   StraightLine({{0, 0}, {9, 0}}),
                   {},
                   {{1, 3, 1}, {3, 9, -1}, {4, 6, -1}, {6, 0, 1}, {7, 3, 1}}},
        TRulesCase{"RunsAStepPastATerminusBack",
                   StraightLine({{0, 0}, {10, 0}}),
                   {},
                   {{3, 9, 1}, {4, 8, -1}, {6, 2, -1}, {7, 1, 1}, {8, 4, 1}}},
        TRulesCase{"RunsBackAsOftenAsAStepLongerThanTheLineNeeds",
                   [] {
                       // On tick 2 the train goes from 1 to 6, folds to -2 and then to 2, ending
                       // on the terminus facing back. On tick 3 it goes to -3, folds to 3 and then
                       // to 1, again inbound.
                       TFileLine line = StraightLine({{0, 0}, {2, 0}});
                       line.Speed = 500;  // 5 a tick on a line of 2: 5, back to -1, out to 1
                       return line;
                   }(),
                   {},
                   {{1, 1, 1}, {2, 2, -1}, {3, 1, -1}}},
        TRulesCase{"DwellsAtAStationAndMovesAgainAfterIt",
                   StraightLine({{0, 0}, {10, 0}, {20, 0}}, {1}, 0.02),
                   {},
                   {{3, 9, 1}, {4, 10, 1}, {6, 10, 1}, {7, 13, 1}}},
        TRulesCase{"DoesNotDwellAtVertexZeroWhenItLeaves",
                   StraightLine({{0, 0}, {10, 0}}, {0}, 0.5),
                   {},
                   {{1, 3, 1}, {2, 6, 1}}},
        TRulesCase{"StopsAtAStationInboundToo",
                   StraightLine({{0, 0}, {10, 0}, {20, 0}}, {1, 2}, 0.02),
                   {9},
                   {{7, 13, 1}, {8, 16, 1}, {9, 13, -1}, {10, 10, -1}, {12, 10, -1}, {13, 7, -1}}},
        TRulesCase{"TurnsOnArrivalAtATerminusStationAndIgnoresStationsOnTheWayBack",
                   StraightLine({{0, 0}, {10, 0}, {20, 0}}, {2}, 0.02),
                   {},
                   {{6, 18, 1}, {7, 20, -1}, {9, 20, -1}, {10, 17, -1}}},
        TRulesCase{"DoesNotStopAtAStationBeyondATurn",
                   StraightLine({{0, 0}, {10, 0}, {11, 0}}, {1}, 0.02),
                   {},
                   // From 10 a step of 3 turns at 11 and ends at 9, passing the
                   // station at 10 on its way back.
                   {{3, 9, 1}, {4, 10, 1}, {7, 9, -1}, {8, 6, -1}}},
        TRulesCase{"WrapsRoundALoopWithoutTurning",
                   LoopLine({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
                   {},
                   {{13, 39, 1}, {14, 2, 1}, {27, 1, 1}}},
        TRulesCase{"WrapsRoundALoopInbound",
                   LoopLine({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
                   {2},
                   {{1, 3, 1}, {2, 0, -1}, {3, 37, -1}}},
        TRulesCase{"DwellingTrainReversedLeavesTheOtherWayWhenItsDwellEnds",
                   StraightLine({{0, 0}, {10, 0}, {20, 0}}, {1}, 0.03),
                   {6},
                   {{4, 10, 1}, {6, 10, -1}, {7, 10, -1}, {8, 7, -1}}},
        TRulesCase{"TrainOnATerminusKeepsFacingAwayWhenReversed",
                   StraightLine({{0, 0}, {9, 0}}),
                   {4},
                   {{3, 9, -1}, {4, 6, -1}}},
        TRulesCase{"TwoPressesBetweenTicksCancelOut",
                   StraightLine({{0, 0}, {100, 0}}),
                   {3, 3},
                   {{2, 6, 1}, {4, 12, 1}}}),
    [](const testing::TestParamInfo<TRulesCase>& info) { return std::string(info.param.Name); });

TEST(LineFileRules, LaunchOnEveryHeadwayUntilAllTrainsRunOnEachLineOnItsOwn)
{
    TFileLine a = StraightLine({{0, 0}, {1000, 0}});
    a.Trains = 3;
    a.Headway = 0.9;  // 90 ticks
    TFileLine b = StraightLine({{0, 0}, {0, 1000}});
    b.Code = "B";
    b.Trains = 2;
    b.Headway = 0.025;  // 2.5 ticks, rounded half away from zero: 3
    TLineFile file;
    file.Lines = {a, b};
    TLineFileSimulation sim = StartLineFileSimulation(file);
    // Gives the launched trains of both lines, A first. The calls share one simulation, so they
    // must ask for rising ticks.
    const auto launchedAfter = [&](std::uint64_t tick) {
        while (sim.TickCounter < tick)
            AdvanceLineFileTick(sim);
        return std::pair(sim.Lines[0].Launched, sim.Lines[1].Launched);
    };
    EXPECT_EQ(launchedAfter(2), std::pair(0, 0));
    EXPECT_EQ(launchedAfter(3), std::pair(0, 1));
    EXPECT_EQ(sim.Lines[1].Trains[0].S, 3) << "a train moves on its launch tick";
    EXPECT_EQ(launchedAfter(6), std::pair(0, 2));
    EXPECT_EQ(launchedAfter(89), std::pair(0, 2));
    EXPECT_EQ(launchedAfter(90), std::pair(1, 2));
    // Line A launches at 90, 180 and 270 and line B at 3 and 6. Both then stay at their number of
    // trains, however long the run.
    EXPECT_EQ(launchedAfter(1000), std::pair(3, 2));
    EXPECT_EQ(TrainName(sim, sim.Lines[1], 2), "B2");
    TLineFile one;
    one.Lines = {b};
    const TLineFileSimulation alone = StartLineFileSimulation(one);
    EXPECT_EQ(TrainName(alone, alone.Lines[0], 2), "Rame2") << "a file of one line names its trains as the city line does";

    // The press comes before the first tick, while every train is still parked. Line A launches
    // its first train on tick 90, where the loop ends.
    TLineFileSimulation parked = StartLineFileSimulation(file);
    ReverseLineFileTrains(parked);
    while (parked.TickCounter < 90)
        AdvanceLineFileTick(parked);
    EXPECT_EQ(parked.Lines[0].Trains[0].Dir, 1) << "a parked train launches outbound whatever was pressed";
}

TEST(LineTrainProgress, HeadsForTheNextStationOrTerminusCountingTheDwellLeft)
{
    TFileLine open = StraightLine({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {1}, 0.02);
    TFileLine loop = LoopLine({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    TFileLine loopWithStation = loop;
    // The station sits where the loop closes, so a train at 39 of 40 has to look past the end of
    // the path to find it, 1 pixel on.
    loopWithStation.Stations = {{0, "Gare"}};
    const struct {
        const char* Name;
        TFileLine Line;
        std::uint64_t Ticks;
        bool Reversed;
        bool HeadsSomewhere;
        int NextVertex;
        bool NextIsStation;
        double Distance;
        // A fractional count: the dwell left plus the distance over 3 pixels a tick. After tick 2
        // the train is at 6, so the station at 10 is 4 pixels or 4/3 ticks away. After tick 4 it
        // stands there with 2 ticks to wait and 20 pixels to the terminus, giving 2 + 20/3.
        double TicksThere;
    } cases[] = {
        {"to a station ahead", open, 2, false, true, 1, true, 4, 4.0 / 3},
        {"standing at one, to the terminus after the dwell", open, 4, false, true, 3, false, 20, 2 + 20.0 / 3},
        {"inbound, to the start terminus", open, 2, true, true, 0, false, 6, 2},
        {"round a loop's end to its station", loopWithStation, 13, false, true, 0, true, 1, 1.0 / 3},
        {"round a loop without stations, nowhere", loop, 13, false, false, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLineFile file;
        file.Lines = {c.Line};
        TLineFileSimulation sim = StartLineFileSimulation(file);
        while (sim.TickCounter < c.Ticks)
            AdvanceLineFileTick(sim);
        // No tick follows the press, so the new direction has to show in the progress at once.
        if (c.Reversed)
            ReverseLineFileTrains(sim);
        const TLineTrainProgress progress = LocateLineTrain(sim.Lines[0], sim.Lines[0].Trains[0]);
        EXPECT_EQ(progress.Along, sim.Lines[0].Trains[0].S);
        EXPECT_EQ(progress.HeadsSomewhere, c.HeadsSomewhere);
        // With no station and no terminus there is no target, so the remaining fields are not
        // checked.
        if (!c.HeadsSomewhere)
            continue;
        EXPECT_EQ(progress.NextVertex, c.NextVertex);
        EXPECT_EQ(progress.NextIsStation, c.NextIsStation);
        EXPECT_DOUBLE_EQ(progress.Distance, c.Distance);
        EXPECT_DOUBLE_EQ(progress.Ticks, c.TicksThere);
    }
}

TEST(LinePath, PlacesAndSegmentsFollowTheVertices)
{
    // The sides are 5, from a 3-4-5 triangle, and 6. Closing the path adds a third side from (3,
    // 10) back to the start.
    const TLinePath open = BuildLinePath({{0, 0}, {3, 4}, {3, 10}}, false);
    EXPECT_EQ(open.Length, 11);
    EXPECT_EQ(PathSegmentCount(open), 2);
    const TLinePath loop = BuildLinePath({{0, 0}, {3, 4}, {3, 10}}, true);
    EXPECT_EQ(PathSegmentCount(loop), 3);
    EXPECT_DOUBLE_EQ(loop.Length, 11 + std::hypot(3.0, 10.0));

    // Segments count from 1, and a vertex belongs to the segment that starts there: 5 is already
    // in segment 2. The end of a path has no segment after it and stays in the last one, so a
    // loop's full length is in segment 3 although its point is vertex 0. Within a side the point
    // is proportional: 2.5 of 5 gives (1.5, 2).
    const struct {
        const TLinePath& Path;
        double S;
        int Segment;
        TMapPoint Point;
    } cases[] = {
        {open, 0, 1, {0, 0}},      {open, 2.5, 1, {1.5, 2}}, {open, 5, 2, {3, 4}},
        {open, 8, 2, {3, 7}},      {open, 11, 2, {3, 10}},   {loop, 11, 3, {3, 10}},
        {loop, loop.Length, 3, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "s " << c.S);
        EXPECT_EQ(SegmentAt(c.Path, c.S), c.Segment);
        const TMapPoint point = PointAt(c.Path, c.S);
        EXPECT_NEAR(point.X, c.Point.X, 1e-9);
        EXPECT_NEAR(point.Y, c.Point.Y, 1e-9);
    }
}

}  // namespace

}  // namespace Mivel
