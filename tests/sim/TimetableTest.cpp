/*
 * Checks where timetabled trains are at a given tick, how they share a simulation with headway
 * lines, and how trips are found by tick. Small builders make line files whose clock stands at
 * 08:00:00, which is tick 0; stop times are given in seconds from there and a tick is a hundredth
 * of a second, so 20 s is tick 2000. Most place checks start a new simulation and jump straight to
 * the tick, while others compare jumping with stepping. The trip index is checked against a plain
 * scan over random spans.
 */
#include "sim/LineFileSimulation.h"
#include "sim/TripIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// Both the file's clock and the shift that Trip adds to stop times, so the two cancel and a stop
// at 0 s falls on tick 0.
constexpr std::int32_t Eight = 8 * 3600;  // the clock of the files below

// A station's index is its place in `stationVertices`, not its vertex, and the stops of a trip
// name that index. With {0, 1, 3}, station 2 stands at vertex 3 and is called S3.
TFileLine Line(std::vector<TMapPoint> vertices, bool loop, std::vector<int> stationVertices)
{
    TFileLine line;
    line.Code = "T";
    line.Vertices = std::move(vertices);
    line.Loop = loop;
    for (const int vertex : stationVertices)
        line.Stations.push_back({vertex, "S" + std::to_string(vertex)});
    return line;
}

// Stations at 0, 100 and 200 along a straight line.
TFileLine OpenLine()
{
    return Line({{0, 0}, {100, 0}, {200, 0}}, false, {0, 1, 2});
}

// A square of 400 round, stations at 0, 100 and 300.
TFileLine SquareLoop()
{
    // The fourth side, from 300 back to 0, has no vertex of its own at its end: the loop closes it
    // as segment 4.
    return Line({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true, {0, 1, 3});
}

// Stop times in seconds after 08:00:00.
TTrip Trip(std::vector<TTripStop> stops, int dir = 1, std::string name = {})
{
    // Times before the clock are given as negative seconds: -10 becomes 07:59:50, which is tick
    // -1000.
    for (TTripStop& stop : stops) {
        stop.Arrive += Eight;
        stop.Depart += Eight;
    }
    return {std::move(stops), std::move(name), dir};
}

// Every line in the file shares the one clock, so ticks mean the same time on all of them.
TLineFile File(std::vector<TFileLine> lines)
{
    TLineFile file;
    file.Version = 2;
    file.Clock = Eight;
    file.Lines = std::move(lines);
    return file;
}

// Takes the line by value, so a caller can pass a new line or a copy and the original keeps its
// own trips.
TFileLine WithTrips(TFileLine line, std::vector<TTrip> trips)
{
    line.Trips = std::move(trips);
    return line;
}

// The train of trip `number` at `tick`, if it is in service.
std::optional<TServiceTrain> TrainAt(const TLineFile& file, std::int64_t tick, int number = 1)
{
    TLineFileSimulation sim = StartLineFileSimulation(file);
    JumpLineFileSimulation(sim, tick);
    for (const TServiceTrain& train : TrainsInService(sim, 0))
        if (train.Number == number)
            return train;
    return std::nullopt;
}

// One place to check. The defaults suit an outbound train on the first segment, so a case names
// the direction and segment only when they differ; both are ignored when no train is expected.
struct TPlaceCase {
    const char* Name;
    TLineFile File;
    std::int64_t Tick;
    std::optional<double> S;  // none when out of service
    int Dir = 1;
    int Segment = 1;
};

// Found by GoogleTest through the namespace of the type, so a failure shows the case's name and
// not the bytes of the struct.
void PrintTo(const TPlaceCase& c, std::ostream* out)
{
    *out << c.Name;
}

class TimetablePlace : public testing::TestWithParam<TPlaceCase> {};

TEST_P(TimetablePlace, FollowsTheStopTimesAlone)
{
    const TPlaceCase& c = GetParam();
    const std::optional<TServiceTrain> train = TrainAt(c.File, c.Tick);
    // Stops the test on a mismatch, so below this either both values are present or the train is
    // rightly absent.
    ASSERT_EQ(train.has_value(), c.S.has_value());
    if (!train)
        return;
    // Compares doubles exactly. The expected values are therefore written as products of a
    // distance and a fraction, such as 100 * (999.0 / 1000), and rearranging one may change its
    // last bit.
    EXPECT_EQ(train->S, *c.S);
    EXPECT_EQ(train->Dir, c.Dir);
    EXPECT_EQ(train->Segment, c.Segment);
}

// Outbound: stands at 0 to tick 1000, runs to 100 by tick 2000, stands to
// 3000, runs to 200 by 4000 and ends there.
const TLineFile Outbound = File({WithTrips(OpenLine(), {Trip({{0, 0, 10}, {1, 20, 30}, {2, 40, 40}})})});
// Inbound, from 200 at tick 0 to 0 at tick 2000 without stopping between.
const TLineFile Inbound = File({WithTrips(OpenLine(), {Trip({{2, 0, 0}, {0, 20, 20}})})});
// Started 10 s before the clock: leaves 0 at tick -500, due at 100 at 500.
const TLineFile Early = File({WithTrips(OpenLine(), {Trip({{0, -10, -5}, {1, 5, 5}})})});
// Leaves station 0 at tick 1000 as it arrives at station 1: it is there at once.
const TLineFile SharedTime = File({WithTrips(OpenLine(), {Trip({{0, 0, 10}, {1, 10, 20}, {2, 30, 30}})})});
// Round the loop from 300 to 100 in 20 s, each way.
const TLineFile Clockwise = File({WithTrips(SquareLoop(), {Trip({{2, 0, 0}, {1, 20, 20}}, 1)})});
// Direction -1 takes the way from 100 down through 0 to 300, which is 200 units, as long as the
// clockwise way from 300 up through 400 to 100. Both cover 0.1 unit a tick.
const TLineFile Anticlockwise = File({WithTrips(SquareLoop(), {Trip({{1, 0, 0}, {2, 20, 20}}, -1)})});

// Segments count from 1, and a train standing at an inner vertex belongs to the segment that
// starts there: at 100 it is on segment 2. The end of an open line has no next segment, so 200
// stays on segment 2. On the loop a place is brought back into 0 to 400: clockwise at tick 1500 it
// is 300 + 150 - 400 = 50, and anticlockwise 100 - 150 + 400 = 350.
INSTANTIATE_TEST_SUITE_P(
    Rules, TimetablePlace,
    testing::Values(
        TPlaceCase{"NotOnTheMapBeforeItsFirstArrival", Outbound, -1, std::nullopt},
        TPlaceCase{"StandsFromItsFirstArrival", Outbound, 0, 0},
        TPlaceCase{"StandsUntilItsDepartureTick", Outbound, 1000, 0},
        TPlaceCase{"MovesTheTickAfter", Outbound, 1001, 100 * (1.0 / 1000)},
        TPlaceCase{"RunsInProportionToTheTicksSinceItLeft", Outbound, 1500, 50},
        TPlaceCase{"IsShortOfTheNextStopTheTickBeforeItArrives", Outbound, 1999, 100 * (999.0 / 1000)},
        TPlaceCase{"StandsAtTheNextStopFromItsArrival", Outbound, 2000, 100, 1, 2},
        TPlaceCase{"StandsThereUntilItsDeparture", Outbound, 3000, 100, 1, 2},
        TPlaceCase{"RunsOnToTheLastStop", Outbound, 3250, 125, 1, 2},
        TPlaceCase{"IsInServiceAtItsLastDepartureOnTheLastSegment", Outbound, 4000, 200, 1, 2},
        TPlaceCase{"LeavesTheMapAfterItsLastDeparture", Outbound, 4001, std::nullopt},
        TPlaceCase{"InboundFacesInboundStanding", Inbound, 0, 200, -1, 2},
        TPlaceCase{"InboundRunsTowardsVertexZero", Inbound, 500, 200 + (-200 * 0.25), -1, 2},
        TPlaceCase{"InboundEndsAtVertexZero", Inbound, 2000, 0, -1, 1},
        TPlaceCase{"StartedBeforeTickZeroIsUnderWayAtIt", Early, 0, 100 * (500.0 / 1000)},
        TPlaceCase{"StandsBeforeTickZeroToo", Early, -1000, 0},
        TPlaceCase{"StandsAtTheFirstStopTheTickBeforeASharedTime", SharedTime, 999, 0},
        TPlaceCase{"TheLaterOfTwoStopsThatShareATimeCounts", SharedTime, 1000, 100, 1, 2},
        TPlaceCase{"ClockwiseRunsOnPastTheLoopsEnd", Clockwise, 500, 300 + 200 * 0.25, 1, 4},
        TPlaceCase{"ClockwiseWrapsTheLoopsLengthToZero", Clockwise, 1000, 0, 1, 1},
        TPlaceCase{"ClockwiseGoesOnFromZero", Clockwise, 1500, 300 + 200 * 0.75 - 400, 1, 1},
        TPlaceCase{"AnticlockwiseRunsBackPastZero", Anticlockwise, 500, 100 - 200 * 0.25, -1, 1},
        TPlaceCase{"AnticlockwiseWrapsBelowZero", Anticlockwise, 1500, 100 - 200 * 0.75 + 400, -1, 4},
        TPlaceCase{"AnticlockwiseFacesItsWayStanding", Anticlockwise, 2000, 300, -1, 4}),
    [](const testing::TestParamInfo<TPlaceCase>& info) { return std::string(info.param.Name); });

TEST(Timetable, PlacesTheTrainAtThePointOnThePath)
{
    // At tick 500 the train has run a quarter of its 200 units and is at 350, halfway along the
    // closing side from (0, 100) to (0, 0).
    const std::optional<TServiceTrain> train = TrainAt(Clockwise, 500);
    ASSERT_TRUE(train);
    EXPECT_EQ(train->Point, (TMapPoint{0, 50}));
}

// A headway line and a timetabled one side by side, each by its own rules.
TLineFile MixedFile()
{
    TFileLine headway = Line({{0, 0}, {0, 300}}, false, {});
    headway.Code = "H";
    headway.Trains = 3;
    headway.Headway = 0.5;
    // The trips are in service from tick 0 to 2500, from -3000 to 3000 and from 1000 to 4000, so
    // they overlap and the number of trains changes with the tick. The second has no name and runs
    // the other way.
    TFileLine timed = WithTrips(SquareLoop(), {Trip({{2, 0, 0}, {1, 20, 25}}, 1, "Express"),
                                               Trip({{1, -30, 2}, {2, 30, 30}}, -1),
                                               Trip({{0, 10, 12}, {1, 40, 40}}, 1)});
    timed.Code = "S1";
    return File({headway, timed});
}

// Gathers the trains of every line, so that two simulations can be compared whole with one
// equality.
std::vector<std::vector<TServiceTrain>> AllInService(const TLineFileSimulation& sim)
{
    std::vector<std::vector<TServiceTrain>> lines;
    for (std::size_t line = 0; line < sim.Lines.size(); ++line)
        lines.push_back(TrainsInService(sim, line));
    return lines;
}

TEST(Timetable, LinesWithAndWithoutTripsEachFollowTheirOwnRules)
{
    TLineFileSimulation sim = StartLineFileSimulation(MixedFile());
    ASSERT_FALSE(RunsTimetable(sim.Lines[0]));
    ASSERT_TRUE(RunsTimetable(sim.Lines[1]));
    EXPECT_FALSE(EveryLineRunsTimetable(sim));
    EXPECT_TRUE(EveryLineRunsTimetable(StartLineFileSimulation(Outbound)));

    // Tick -3000 is the first arrival of the second trip, which is the one train then in service.
    JumpLineFileSimulation(sim, -3000);
    EXPECT_EQ(TrainsInService(sim, 0).size(), 0u) << "no headway train runs below tick 1";
    EXPECT_EQ(TrainsInService(sim, 1).size(), 1u);
    while (sim.Tick < 50)
        AdvanceLineFileTick(sim);
    EXPECT_EQ(sim.TickCounter, 50u);
    ASSERT_EQ(TrainsInService(sim, 0).size(), 1u) << "launched on tick 50, as it would be alone";
    EXPECT_EQ(TrainsInService(sim, 0)[0].S, 1);

    // At tick 50 the first two trips are under way and the third does not start until tick 1000.
    // They come in the order of the file, numbered by trip.
    const std::vector<TServiceTrain> timed = TrainsInService(sim, 1);
    ASSERT_EQ(timed.size(), 2u);
    EXPECT_EQ(timed[0].Number, 1);
    EXPECT_EQ(timed[0].Trip, "Express");
    EXPECT_EQ(timed[1].Number, 2);
    EXPECT_EQ(timed[1].Trip, "");
    // A code that ends in a digit is set off by a hyphen, so S1 gives S1-1 where H gives H1.
    EXPECT_EQ(TrainName(sim, sim.Lines[1], timed[0].Number), "S1-1");
    EXPECT_EQ(TrainName(sim, sim.Lines[0], 1), "H1");

    // "Sens" turns the headway trains and leaves the trips to their times.
    const std::vector<TServiceTrain> before = TrainsInService(sim, 1);
    ReverseLineFileTrains(sim);
    EXPECT_EQ(TrainsInService(sim, 0)[0].Dir, -1);
    EXPECT_EQ(TrainsInService(sim, 1), before);
    AdvanceLineFileTick(sim);
    // The reversed train steps back from 1, where it stood on tick 50, to 0 on tick 51.
    EXPECT_EQ(TrainsInService(sim, 0)[0].S, 0);

    // The third trip departs last, 40 s after the clock. The current time is the clock in
    // hundredths plus the 51 ticks reached.
    EXPECT_EQ(LastTripEnd(sim), 4000);
    EXPECT_EQ(ClockCentiseconds(sim), Eight * 100 + 51);
}

TEST(Timetable, AJumpStandsEveryLineAsSteppingThereWould)
{
    const TLineFile file = MixedFile();
    // This one jumps once, to the first tick compared, and from there goes on only by single
    // ticks.
    TLineFileSimulation stepped = StartLineFileSimulation(file);
    JumpLineFileSimulation(stepped, -200);
    TLineFileSimulation jumped = StartLineFileSimulation(file);
    JumpLineFileSimulation(jumped, 3500);  // past every tick below, so the jumps go back
    // The first jump goes back from 3500 to -200 and the later ones forward. The ticks lie on and
    // beside the changes: 1000 brings in the third trip, 2500 is the last tick of the first, 3001
    // follows the end of the second and 4001 that of the third.
    for (const std::int64_t tick : {-200, -199, 0, 1, 99, 100, 101, 1000, 1999, 2000, 2500, 3001, 4000, 4001}) {
        while (stepped.Tick < tick)
            AdvanceLineFileTick(stepped);
        JumpLineFileSimulation(jumped, tick);
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        EXPECT_EQ(jumped.TickCounter, stepped.TickCounter);
        EXPECT_EQ(AllInService(jumped), AllInService(stepped));
    }
}

TEST(Timetable, NamesTrainsByTheirLinesCode)
{
    // A file with one line needs no code to tell trains apart and uses Rame. With more lines the
    // code leads, and only a digit at its end calls for the hyphen: the 9 inside a9Bc does not.
    const struct {
        std::vector<std::string> Codes;
        std::string Name;  // of the first line's train 12
    } cases[] = {
        {{"T"}, "Rame12"},
        {{"T", "B"}, "T12"},
        {{"S1", "B"}, "S1-12"},
        {{"a9Bc", "B"}, "a9Bc12"},
    };
    for (const auto& c : cases) {
        std::vector<TFileLine> lines;
        for (const std::string& code : c.Codes) {
            lines.push_back(OpenLine());
            lines.back().Code = code;
        }
        const TLineFileSimulation sim = StartLineFileSimulation(File(lines));
        EXPECT_EQ(TrainName(sim, sim.Lines[0], 12), c.Name);
    }
}

TEST(Timetable, TellsTheNextStopDueAndTheLast)
{
    const TLineFileSimulation sim = StartLineFileSimulation(Outbound);
    const TTimetable& timetable = sim.Lines[0].Timetable;
    // The next stop is the first one not yet reached, so it changes on the tick of arrival, not of
    // departure: at 1500 station 1 is due, at 2000 it is already station 2. At tick 4000 the train
    // is still in service but has nowhere left to go, and the next station and its time are then
    // 0.
    const struct {
        std::int64_t Tick;
        bool HasNext;
        int NextStation;
        std::int64_t NextArrive;
    } cases[] = {
        {0, true, 1, 2000},    // standing at the first stop
        {1500, true, 1, 2000}, // on its way
        {2000, true, 2, 4000}, // standing at a stop it has reached
        {3999, true, 2, 4000},
        {4000, false, 0, 0},   // at its last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tick " << c.Tick);
        // The trip is given by its index from 0, unlike a train's number, which starts at 1.
        const TTripHeading heading = TripHeadingAt(timetable, 0, c.Tick);
        EXPECT_EQ(heading.HasNext, c.HasNext);
        EXPECT_EQ(heading.NextStation, c.NextStation);
        EXPECT_EQ(heading.NextArrive, c.NextArrive);
        EXPECT_EQ(heading.LastStation, 2);
    }
}

TEST(Timetable, AFileWithoutTripsHasNoServiceEnd)
{
    TLineFile file = File({OpenLine()});
    // No value stands for no trips, since any tick, even a negative one, can be a real end. The
    // second line's trip departs last at -40 s, tick -4000, and the first line, still without
    // trips, does not affect it.
    EXPECT_EQ(LastTripEnd(StartLineFileSimulation(file)), std::nullopt);
    file.Lines.push_back(WithTrips(OpenLine(), {Trip({{0, -100, -90}, {1, -50, -40}})}));
    EXPECT_EQ(LastTripEnd(StartLineFileSimulation(file)), -4000) << "a trip that ends before the clock";
}

// 400 spans of up to 800 ticks from tick -500 to 5800, and a span of one tick.
std::vector<TTickSpan> RandomSpans(std::mt19937& random)
{
    // Both ends of a span belong to it, so a length of 0 also gives a span of one tick. The spans
    // may differ between standard libraries for the same seed, but the tests work out their
    // answers from the spans drawn.
    std::uniform_int_distribution<std::int32_t> start(-500, 5000);
    std::uniform_int_distribution<std::int32_t> length(0, 800);
    std::vector<TTickSpan> spans;
    for (int i = 0; i < 400; ++i) {
        const std::int32_t first = start(random);
        spans.push_back({first, first + length(random)});
    }
    spans.push_back({100, 100});
    return spans;
}

TEST(TripIndex, FindsExactlyTheSpansHoldingEachTick)
{
    std::mt19937 random(30);
    // Numbers 0 to 400 are the random spans and the one-tick span; the five equal ones take 401 to
    // 405, and each must be found under its own number.
    std::vector<TTickSpan> spans = RandomSpans(random);
    // and a run of equal ones
    for (int i = 0; i < 5; ++i)
        spans.push_back({2000, 2600});
    const TTripIndex index = BuildTripIndex(spans);
    // Runs past both ends of the possible spans, -500 and 5800, so ticks that no span holds are
    // asked for too.
    for (std::int64_t tick = -600; tick <= 6000; ++tick) {
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < spans.size(); ++i)
            if (spans[i].First <= tick && tick <= spans[i].Last)
                expected.push_back(i);
        std::vector<std::uint32_t> found;
        FindTripsDuring(index, tick, tick, found);
        // Only the set of spans found matters, not its order; the expected list is already
        // ascending. Sorting keeps duplicates, so a span reported twice fails the test.
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << "tick " << tick;
    }
    std::vector<std::uint32_t> none;
    // An index over no spans must still accept a query and find nothing.
    FindTripsDuring(BuildTripIndex({}), 0, 0, none);
    EXPECT_TRUE(none.empty());
}

TEST(TripIndex, FindsExactlyTheSpansMeetingEachRunOfTicks)
{
    std::mt19937 random(31);
    const std::vector<TTickSpan> spans = RandomSpans(random);
    const TTripIndex index = BuildTripIndex(spans);
    std::uniform_int_distribution<std::int32_t> start(-500, 5000);
    std::uniform_int_distribution<std::int32_t> width(0, 1500);
    for (int query = 0; query < 3000; ++query) {
        // Starts 200 ticks lower than a span can, so some runs begin before every span. Runs lie
        // between -700 and 6300, and a width of 0 asks for a single tick.
        const std::int64_t first = start(random) - 200;
        const std::int64_t last = first + width(random);
        std::vector<std::uint32_t> expected;
        // Two runs meet when each starts no later than the other ends. The span of tick 100 alone
        // meets the run 50 to 100 but not 101 to 200.
        for (std::uint32_t i = 0; i < spans.size(); ++i)
            if (spans[i].First <= last && first <= spans[i].Last)
                expected.push_back(i);
        std::vector<std::uint32_t> found;
        FindTripsDuring(index, first, last, found);
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << "ticks " << first << " to " << last;
    }
}

}  // namespace

}  // namespace Mivel
