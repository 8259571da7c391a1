/*
 * Checks what CheckTimetables reports for files built in memory. SoundFile gives a file that
 * passes, and each row of the refusal table changes a fresh copy of it and names the one problem
 * expected, by kind, field path and values. As the start is sound, whatever is reported comes from
 * the row's change. The last test puts three faults into one file and compares the order of the
 * reports.
 */
#include "linefile/TimetableCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// Two lines that pass: an open line of three stations with an outbound and
// an inbound trip, and a loop with a trip each way.
TLineFile SoundFile()
{
    TFileLine open;
    open.Code = "S1";
    open.Vertices = {{0, 0}, {100, 0}, {200, 0}};
    // A station is a vertex index and a name, and trips refer to it by its place in this list.
    // Going out along vertices 0, 1, 2 is therefore stations 0, 2, 1, and a check that compared
    // station numbers would wrongly see that trip turn back.
    open.Stations = {{0, "A"}, {2, "C"}, {1, "B"}};  // station 2 lies between 0 and 1
    // Each stop is station, arrival, departure, in seconds. An arrival may equal its own departure
    // but not precede the departure before it: leave at 110, arrive at 200. Dir stays unset, since
    // -1 on this line is refused below.
    open.Trips = {{{{0, 100, 110}, {2, 200, 200}, {1, 300, 310}}, "out"},
                  {{{1, 400, 400}, {2, 500, 500}, {0, 600, 600}}, "in"}};
    TFileLine loop;
    loop.Code = "L";
    loop.Vertices = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    loop.Loop = true;
    loop.Stations = {{0, "N"}, {1, "E"}, {3, "W"}};
    // The first trip goes right round and ends at station 0, where it began: on a loop a station
    // may come again, just not twice in a row. The last number is Dir.
    loop.Trips = {{{{0, 0, 0}, {1, 50, 50}, {2, 100, 100}, {0, 150, 150}}, "", 1},
                  {{{2, 0, 0}, {1, 10, 10}}, "", -1}};
    TLineFile file;
    file.Version = 2;
    // 172799, the last second before the 48 hours that the clock case below refuses.
    file.Clock = 47 * 3600 + 59 * 60 + 59;
    file.Day = TServiceDay{2028, 2, 29};
    file.Lines = {open, loop};
    return file;
}

// A problem as the check reports it, but for its line's index.
struct TExpectedProblem {
    TLineFileProblemKind Kind;
    std::string Field;
    std::vector<std::string> Values;
};

struct TRefusalCase {
    const char* Name;
    std::function<void(TLineFile&)> Change;
    TExpectedProblem Problem;
};

void PrintTo(const TRefusalCase& c, std::ostream* out)
{
    *out << c.Name;
}

class TimetableRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST(TimetableCheck, PassesASoundFile)
{
    EXPECT_TRUE(CheckTimetables(SoundFile()).empty());
}

TEST_P(TimetableRefusal, ReportsTheProblemAtItsPlace)
{
    TLineFile file = SoundFile();
    GetParam().Change(file);
    const std::vector<TLineFileProblem> problems = CheckTimetables(file);
    // Exactly one, so a change must not set off further reports. ASSERT ends the test on an empty
    // list, before problems[0] is read.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Kind, GetParam().Problem.Kind);
    EXPECT_EQ(problems[0].Field, GetParam().Problem.Field);
    EXPECT_EQ(problems[0].Values, GetParam().Problem.Values);
}

using K = TLineFileProblemKind;

// Refers into f, so a change through it alters the file itself.
TTrip& OutTrip(TLineFile& f)
{
    return f.Lines[0].Trips[0];
}

// Where a limit applies, Values hold what was found and then the limit: station 3 on a line of 3
// stations gives "3", "3", as indices end at 2. For TurnsBack they are the station, the one before
// it and the direction: the outbound trip changed to 0, 2, 0 goes from vertex 1 back to vertex 0,
// against direction 1. Clashing times are written as clock times, 201 seconds being 00:03:21.
INSTANTIATE_TEST_SUITE_P(
    Every, TimetableRefusal,
    testing::Values(
        TRefusalCase{"MoreThan500Lines", [](TLineFile& f) {
                         // The sound file's two lines and 499 more make 501, one over. The added
                         // lines have no code, yet only the count is to be reported.
                         for (int i = 0; i < 499; ++i)
                             f.Lines.push_back({});
                     },
                     {K::TooManyLines, "lines", {"501", "500"}}},
        TRefusalCase{"MoreThan26LinesInVersion1", [](TLineFile& f) {
                         // Starting from an empty file drops version 2 as well, and with it the
                         // limit of 500.
                         f = {};
                         f.Lines.resize(27);
                     },
                     {K::TooManyLines, "lines", {"27", "26"}}},
        TRefusalCase{"ACodeOfFiveCharacters", [](TLineFile& f) { f.Lines[1].Code = "ABCDE"; },
                     {K::BadTimetableCode, "lines[1].code", {"ABCDE"}}},
        TRefusalCase{"ACodeWithAHyphen", [](TLineFile& f) { f.Lines[1].Code = "S-1"; },
                     {K::BadTimetableCode, "lines[1].code", {"S-1"}}},
        TRefusalCase{"ADigitInAVersion1Code", [](TLineFile& f) {
                         // Clock, day and trips are cleared along with version 2, which leaves the
                         // code as the one thing to report.
                         f.Version = 1;
                         f.Clock = 0;
                         f.Day.reset();
                         for (TFileLine& line : f.Lines)
                             line.Trips.clear();
                         f.Lines[1].Code = "L1";
                         // S1 has a digit too and would be a second problem.
                         f.Lines[0].Code = "S";
                     },
                     {K::BadCode, "lines[1].code", {"L1"}}},
        TRefusalCase{"ACodeTwice", [](TLineFile& f) { f.Lines[1].Code = "S1"; },
                     {K::RepeatedCode, "lines[1].code", {"S1", "lines[0]"}}},
        TRefusalCase{"AClockOf48Hours", [](TLineFile& f) { f.Clock = 48 * 3600; },
                     {K::TimeOutOfRange, "clock", {"172800"}}},
        TRefusalCase{"TheTwentyNinthOfFebruaryInAYearNotLeap", [](TLineFile& f) { f.Day = TServiceDay{2027, 2, 29}; },
                     {K::BadDay, "day", {"2027-02-29"}}},
        TRefusalCase{"TrainsBesideTrips", [](TLineFile& f) { f.Lines[0].Trains = 3; },
                     {K::HeadwayWithTrips, "lines[0].trains", {"trains"}}},
        TRefusalCase{"AHeadwayBesideTrips", [](TLineFile& f) { f.Lines[0].Headway = 2; },
                     {K::HeadwayWithTrips, "lines[0].headway", {"headway"}}},
        TRefusalCase{"ASpeedBesideTrips", [](TLineFile& f) { f.Lines[1].Speed = 50; },
                     {K::HeadwayWithTrips, "lines[1].speed", {"speed"}}},
        TRefusalCase{"ADwellBesideTrips", [](TLineFile& f) { f.Lines[1].Dwell = 1; },
                     {K::HeadwayWithTrips, "lines[1].dwell", {"dwell"}}},
        TRefusalCase{"MoreThan100000Trips", [](TLineFile& f) { f.Lines[1].Trips.resize(100001, f.Lines[1].Trips[0]); },
                     {K::TooManyTrips, "lines[1].trips", {"100001", "100000"}}},
        TRefusalCase{"ATripOfOneStop", [](TLineFile& f) { OutTrip(f).Stops.resize(1); },
                     {K::TooFewStops, "lines[0].trips[0].stops", {"1", "2"}}},
        TRefusalCase{"ADirOfTwo", [](TLineFile& f) { f.Lines[1].Trips[1].Dir = 2; },
                     {K::BadDir, "lines[1].trips[1].dir", {"2"}}},
        TRefusalCase{"ADirOnAnOpenLine", [](TLineFile& f) { f.Lines[0].Trips[1].Dir = -1; },
                     {K::DirOnOpenLine, "lines[0].trips[1].dir", {"-1"}}},
        TRefusalCase{"AStationThatDoesNotExist", [](TLineFile& f) { OutTrip(f).Stops[2].Station = 3; },
                     {K::NoSuchStation, "lines[0].trips[0].stops[2]", {"3", "3"}}},
        TRefusalCase{"ANegativeStation", [](TLineFile& f) { OutTrip(f).Stops[0].Station = -1; },
                     {K::NoSuchStation, "lines[0].trips[0].stops[0]", {"-1", "3"}}},
        TRefusalCase{"ATimeBeyond47Hours", [](TLineFile& f) { OutTrip(f).Stops[2].Depart = 48 * 3600; },
                     {K::TimeOutOfRange, "lines[0].trips[0].stops[2]", {"172800"}}},
        TRefusalCase{"ANegativeTime", [](TLineFile& f) { OutTrip(f).Stops[0].Arrive = -1; },
                     {K::TimeOutOfRange, "lines[0].trips[0].stops[0]", {"-1"}}},
        TRefusalCase{"AnArrivalAfterTheDeparture", [](TLineFile& f) { OutTrip(f).Stops[1].Arrive = 201; },
                     {K::ArriveAfterDepart, "lines[0].trips[0].stops[1]", {"00:03:21", "00:03:20"}}},
        TRefusalCase{"AnArrivalBeforeTheDepartureBefore", [](TLineFile& f) { OutTrip(f).Stops[1].Arrive = 109; },
                     {K::ArriveBeforeLeaving, "lines[0].trips[0].stops[1]", {"00:01:49", "00:01:50"}}},
        TRefusalCase{"TwoStopsInARowAtOneStationOnAnOpenLine", [](TLineFile& f) { OutTrip(f).Stops[1].Station = 0; },
                     {K::RepeatedStop, "lines[0].trips[0].stops[1]", {"0"}}},
        TRefusalCase{"TwoStopsInARowAtOneStationOnALoop",
                     [](TLineFile& f) { f.Lines[1].Trips[0].Stops[1].Station = 0; },
                     {K::RepeatedStop, "lines[1].trips[0].stops[1]", {"0"}}},
        TRefusalCase{"AnOutboundTripThatTurnsBack", [](TLineFile& f) { OutTrip(f).Stops[2].Station = 0; },
                     {K::TurnsBack, "lines[0].trips[0].stops[2]", {"0", "2", "1"}}},
        TRefusalCase{"AnInboundTripThatTurnsBack", [](TLineFile& f) { f.Lines[0].Trips[1].Stops[2].Station = 1; },
                     {K::TurnsBack, "lines[0].trips[1].stops[2]", {"1", "2", "-1"}}}),
    [](const testing::TestParamInfo<TRefusalCase>& info) { return std::string(info.param.Name); });

TEST(TimetableCheck, ReportsEveryProblemInFileOrder)
{
    TLineFile file = SoundFile();
    // The faults go in from the back of the file to the front, so the order expected below can't
    // come from the order of the changes. This arrival, 5, is after its departure, 0.
    file.Lines[1].Trips[0].Stops[0].Arrive = 5;
    file.Lines[0].Trips[1].Stops[0].Station = 9;
    // A trip without stops is reported at its stops field, and the trips after it are still
    // checked.
    file.Lines[0].Trips[0].Stops.clear();
    std::vector<std::string> fields;
    for (const TLineFileProblem& problem : CheckTimetables(file))
        fields.push_back(problem.Field);
    EXPECT_EQ(fields, (std::vector<std::string>{"lines[0].trips[0].stops", "lines[0].trips[1].stops[0]",
                                                "lines[1].trips[0].stops[0]"}));
}

}  // namespace

}  // namespace Mivel
