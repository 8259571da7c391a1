// A feed's whole day made a timetable: lines of a route's branches, each
// trip on its line at its own times.

#include "gtfs/LineLooks.h"
#include "tests/gtfs/TestFeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// Times are in seconds from the start of the service day and may pass 24 hours; an empty one
// leaves that side of the window open.
TImportOptions WholeDay(std::optional<int> from = {}, std::optional<int> to = {})
{
    return Options([&](TImportOptions& options) {
        options.WholeDay = true;
        options.From = from;
        options.To = to;
    });
}

// Expects an import without problems or faults, but does not look at its notes, so trips left out
// with a note pass here. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value. A failed import gives an empty file, so callers check the number of lines
// before they index them.
TLineFile ImportedFile(const TFeedImport& import)
{
    EXPECT_EQ(Messages(import.Problems), std::vector<std::string>{});
    EXPECT_TRUE(import.Faults.empty());
    return import.File ? *import.File : TLineFile{};
}

// The stations a trip calls at, as indices into its line's stations: rising for a trip along the
// line, falling for one the other way.
std::vector<int> Stations(const TTrip& trip)
{
    std::vector<int> stations;
    for (const TTripStop& stop : trip.Stops)
        stations.push_back(stop.Station);
    return stations;
}

// Keeps the order of the trips in the file, so comparing the result checks that order as well as
// the times.
std::vector<std::int32_t> Departures(const TFileLine& line)
{
    std::vector<std::int32_t> departures;
    for (const TTrip& trip : line.Trips)
        departures.push_back(trip.Stops.front().Depart);
    return departures;
}

TEST(TimetableImport, WritesEveryTripOfTheDayOnOneLineExpressesShortTurnsAndBothWays)
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(5);
    // All four trips call at stations in the order S1 to S5 or its reverse, some with gaps, which
    // is why one line can hold them.
    feed.TimedTrip("R", "local", {"S1", "S2", "S3", "S4", "S5"}, 6 * 3600)
        .TimedTrip("R", "express", {"S1", "S3", "S5"}, 6 * 3600 + 600)
        .TimedTrip("R", "short", {"S2", "S3", "S4"}, 6 * 3600 + 1200)
        .TimedTrip("R", "back", {"S5", "S4", "S3", "S2", "S1"}, 25 * 3600 + 600);
    const TLineFile file = ImportedFile(feed.Import(WholeDay()));
    EXPECT_EQ(file.Version, 2);
    EXPECT_EQ(file.Clock, 8 * 3600);
    // The first day of the feed's calendar, as no day is asked for.
    EXPECT_EQ(file.Day, (TServiceDay{2027, 1, 1}));
    ASSERT_EQ(file.Lines.size(), 1u);
    const TFileLine& line = file.Lines[0];
    EXPECT_EQ(line.Name, "Nord – Sud");
    EXPECT_EQ(line.Code, "A");
    EXPECT_EQ(line.Stations.size(), 5u);
    ASSERT_EQ(line.Trips.size(), 4u);
    EXPECT_EQ(Stations(line.Trips[0]), (std::vector<int>{0, 1, 2, 3, 4}));
    // An express leaves out the indices it passes, 1 and 3, where the line still has stations.
    EXPECT_EQ(Stations(line.Trips[1]), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(Stations(line.Trips[2]), (std::vector<int>{1, 2, 3}));
    // Inbound, and past midnight.
    EXPECT_EQ(Stations(line.Trips[3]), (std::vector<int>{4, 3, 2, 1, 0}));
    // Times after midnight stay counted from the service day, so 01:10 is 25:10 and sorts last.
    EXPECT_EQ(line.Trips[3].Stops.front().Depart, 25 * 3600 + 600);
    // The express leaves at 06:10 and runs 120 seconds to its second stop, which is S3.
    EXPECT_EQ(line.Trips[1].Stops[1].Arrive, 6 * 3600 + 600 + 120);
    // A map pixel needs no more than hundredths.
    for (const TMapPoint& vertex : line.Vertices)
        EXPECT_EQ(std::round(vertex.X * 100) / 100, vertex.X);
}

TEST(TimetableImport, MakesALineOfEachBranchInTheRoutesColourNamedByItsTermini)
{
    TTestFeed feed;
    feed.Route("H", "S1", "Harlem", 2, "0039A6").StopsInLine(5);
    // The trips part after S3, to S4 or S5, and no single order of stations without a branch fits
    // both. The last trip turns short at S2, yet belongs to the S5 branch because it starts there.
    feed.TimedTrip("H", "north", {"S1", "S2", "S3", "S4"}, 6 * 3600)
        .TimedTrip("H", "south", {"S4", "S3", "S2", "S1"}, 7 * 3600)
        .TimedTrip("H", "branch", {"S1", "S2", "S3", "S5"}, 8 * 3600)
        .TimedTrip("H", "branchback", {"S5", "S3", "S2"}, 9 * 3600);
    const TLineFile file = ImportedFile(feed.Import(WholeDay()));
    ASSERT_EQ(file.Lines.size(), 2u);
    // With two lines in the route, its long name alone would not tell them apart, so the termini
    // follow it.
    EXPECT_EQ(file.Lines[0].Name, "Harlem: Stop 1 – Stop 4");
    EXPECT_EQ(file.Lines[1].Name, "Harlem: Stop 1 – Stop 5");
    EXPECT_EQ(file.Lines[0].Code, "S1");
    // The second branch keeps the route's short name and adds a letter.
    EXPECT_EQ(file.Lines[1].Code, "S1b");
    EXPECT_EQ(file.Lines[0].Colour, 0x0039a6u);
    EXPECT_EQ(file.Lines[1].Colour, 0x0039a6u);
    EXPECT_EQ(Departures(file.Lines[0]), (std::vector<std::int32_t>{6 * 3600, 7 * 3600}));
    ASSERT_EQ(file.Lines[1].Trips.size(), 2u);
    // S5 is station 3 here, not 4, as this line does not hold S4.
    EXPECT_EQ(Stations(file.Lines[1].Trips[1]), (std::vector<int>{3, 2, 1}));
}

// With exact_times or without, the trips a frequency stands for are its
// template trip's times moved to each departure before end_time.
TEST(TimetableImport, WritesTheTripsFrequenciesStandFor)
{
    for (const char* exact : {"0", "1"}) {
        TTestFeed feed;
        feed.Route("R", "A", "Nord – Sud").StopsInLine(3);
        feed.TimedTrip("R", "every", {"S1", "S2", "S3"}, 6 * 3600, 120, 30)
            .TimedTrip("R", "once", {"S3", "S2", "S1"}, 6 * 3600);
        // Row is used because Frequency writes a header without the exact_times column.
        feed.Row("frequencies.txt", "trip_id,start_time,end_time,headway_secs,exact_times",
                 std::string("every,07:00:00,08:00:00,1200,") + exact);
        const TLineFile file = ImportedFile(feed.Import(WholeDay()));
        ASSERT_EQ(file.Lines.size(), 1u);
        const TFileLine& line = file.Lines[0];
        // The 06:00 here is the trip named once. The template's own 06:00 run is not written; it
        // is replaced by 07:00, 07:20 and 07:40, and 08:00 is out because the end time is not
        // included.
        EXPECT_EQ(Departures(line), (std::vector<std::int32_t>{6 * 3600, 7 * 3600, 7 * 3600 + 1200, 7 * 3600 + 2400}))
            << "exact_times " << exact;
        for (const TTrip& trip : line.Trips) {
            // Picks the copies of the template, which start at station 0, while the other trip
            // starts at station 2. Each copy must keep the template's length of 270 seconds, its
            // dwell included.
            if (trip.Stops.front().Station == 0) {
                EXPECT_EQ(trip.Stops.back().Arrive - trip.Stops.front().Depart, 120 + 30 + 120);
            }
        }
    }
}

// Stops without times, and stops at one time, are spread between the
// times around them: a train never stands still between stations, nor
// jumps.
TEST(TimetableImport, SpreadsStopsWithoutTimesAndAtOneTime)
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(5);
    // Nine minutes over three nearly equal gaps put S2 and S3 near 06:03 and 06:06.
    feed.Trip("R", "untimed").Times("untimed", {{"S1", "06:00:00", "06:00:00"},
                                                {"S2", "", ""},
                                                {"S3", "", ""},
                                                {"S4", "06:09:00", "06:09:00"}});
    // Three stops at 07:03 look like a feed rounded to minutes; they must be moved apart between
    // 07:00 and 07:06.
    feed.Trip("R", "rounded").Times("rounded", {{"S1", "07:00:00", "07:00:00"},
                                                {"S2", "07:03:00", "07:03:00"},
                                                {"S3", "07:03:00", "07:03:00"},
                                                {"S4", "07:03:00", "07:03:00"},
                                                {"S5", "07:06:00", "07:06:00"}});
    const TLineFile file = ImportedFile(feed.Import(WholeDay()));
    ASSERT_EQ(file.Lines.size(), 1u);
    for (const TTrip& trip : file.Lines[0].Trips) {
        // Strictly later, so every stretch between two stations takes at least a second.
        for (std::size_t k = 1; k < trip.Stops.size(); ++k)
            EXPECT_GT(trip.Stops[k].Arrive, trip.Stops[k - 1].Depart) << "stop " << k;
    }
    // Stops that needed a time are filled in, not dropped.
    EXPECT_EQ(file.Lines[0].Trips[0].Stops.size(), 4u);
    EXPECT_EQ(file.Lines[0].Trips[1].Stops.size(), 5u);
}

TEST(TimetableImport, KeepsTheTripsInServiceBetweenFromAndTo)
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(3);
    feed.TimedTrip("R", "early", {"S1", "S2", "S3"}, 6 * 3600)      // 06:00 to 06:04
        .TimedTrip("R", "late", {"S1", "S2", "S3"}, 24 * 3600 + 3000);  // 24:50 to 24:54
    // A trip counts when any part of its run touches the window. From 06:03:20 the early trip
    // still has 40 seconds to go; from 06:05 to 24:00 falls between both trips; an end of 24:50
    // still takes in the late trip, which leaves at that second; and 24:55 is a minute after its
    // last arrival.
    const struct {
        std::optional<int> From, To;
        std::vector<std::int32_t> Departures;
    } cases[] = {
        {{}, {}, {6 * 3600, 24 * 3600 + 3000}},
        {6 * 3600 + 200, {}, {6 * 3600, 24 * 3600 + 3000}},  // still running at 06:03:20
        {6 * 3600 + 300, 24 * 3600, {}},
        {{}, 24 * 3600 + 3000, {6 * 3600, 24 * 3600 + 3000}},
        {24 * 3600 + 3300, {}, {}},
    };
    for (const auto& window : cases) {
        const TFeedImport import = feed.Import(WholeDay(window.From, window.To));
        // No departures expected means the import must fail, with one problem and no file, so the
        // checks on lines below are skipped.
        if (window.Departures.empty()) {
            EXPECT_FALSE(import.File);
            ASSERT_EQ(Messages(import.Problems).size(), 1u);
            EXPECT_TRUE(Messages(import.Problems)[0].starts_with("no trip of the chosen routes is in service between "));
            continue;
        }
        ASSERT_TRUE(import.File) << Messages(import.Problems).front();
        EXPECT_EQ(Departures(import.File->Lines[0]), window.Departures);
    }
}

TEST(TimetableImport, NamesTripsByShortNameElseHeadsign)
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(2);
    // The constructor's header has no columns for short name and headsign, so the whole file is
    // replaced. The first trip has both and shows which wins; the second has an empty short name.
    feed.Replace("trips.txt", "route_id,service_id,trip_id,trip_short_name,trip_headsign\n"
                              "R,W,t1,1234,Stop 2\nR,W,t2,,Stop 1\n");
    feed.Times("t1", {{"S1", "06:00:00", "06:00:00"}, {"S2", "06:02:00", "06:02:00"}})
        .Times("t2", {{"S2", "07:00:00", "07:00:00"}, {"S1", "07:02:00", "07:02:00"}});
    const TLineFile file = ImportedFile(feed.Import(WholeDay()));
    ASSERT_EQ(file.Lines.size(), 1u);
    ASSERT_EQ(file.Lines[0].Trips.size(), 2u);
    EXPECT_EQ(file.Lines[0].Trips[0].Name, "1234");
    EXPECT_EQ(file.Lines[0].Trips[1].Name, "Stop 1");
}

// Trips the timetable cannot hold are told, counted once a route, not
// dropped unsaid.
TEST(TimetableImport, TellsTheTripsItLeavesOut)
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(3);
    feed.Trip("R", "kept").Times("kept", {{"S1", "06:00:00", "06:00:00"}, {"S3", "06:04:00", "06:04:00"}});
    // This trip and the next have different faults, no last time and a time that runs back from
    // 06:20 to 06:15, but fall under one note, which counts 2.
    feed.Trip("R", "open").Times("open", {{"S1", "06:10:00", "06:10:00"}, {"S3", "", ""}});
    feed.Trip("R", "back").Times("back", {{"S1", "06:20:00", "06:20:00"}, {"S2", "06:15:00", "06:15:00"},
                                          {"S3", "06:25:00", "06:25:00"}});
    // It starts in time at 47:58 but arrives at 48:02, and one stop past the limit is enough to
    // leave out the whole trip.
    feed.Trip("R", "late").Times("late", {{"S1", "47:58:00", "47:58:00"}, {"S3", "48:02:00", "48:02:00"}});
    const TFeedImport import = feed.Import(WholeDay());
    // Trips left out are told as notes, not problems, so the import still passes as a good one.
    const TLineFile file = ImportedFile(import);
    ASSERT_EQ(file.Lines.size(), 1u);
    EXPECT_EQ(file.Lines[0].Trips.size(), 1u);
    const std::vector<std::string> notes = Messages(import.Notes);
    // Looks for the exact text anywhere among the notes, so their order and other notes do not
    // matter.
    const auto told = [&](const std::string& text) {
        return std::find(notes.begin(), notes.end(), text) != notes.end();
    };
    EXPECT_TRUE(told("route R: 2 of its trips have no time at their first or last stop, or times that run back, "
                     "and are left out."))
        << testing::PrintToString(notes);
    EXPECT_TRUE(told("route R: 1 of its trips run past 47:59:59, the last time a timetable holds, and are left out."))
        << testing::PrintToString(notes);
}

// A timetable holds 500 lines, not 26; a feed that makes more is refused
// with its routes listed.
TEST(TimetableImport, RefusesMoreLinesThanAFileHolds)
{
    TTestFeed feed;
    // 168 routes of three lines make 504, just over the limit of 500.
    for (int r = 0; r < 168; ++r) {
        const std::string route = "R" + std::to_string(r);
        feed.Route(route, "", "Route " + std::to_string(r));
        // Routes lie 0.01 degrees of latitude apart, about 1.1 kilometres, and their stop ids
        // carry the route's name, so each has a hub of its own.
        feed.Stop(route + "H", "Hub", 48 + r * 0.01, 2).Stop(route + "I", "Next", 48 + r * 0.01 + 0.003, 2);
        // Three branches from two stations in common: three lines.
        for (int b = 0; b < 3; ++b) {
            const std::string stop = route + "B" + std::to_string(b);
            feed.Stop(stop, "End " + std::to_string(b), 48 + r * 0.01 + 0.006, 2 + 0.005 * (b - 1));
            feed.TimedTrip(route, stop, {route + "H", route + "I", stop}, 6 * 3600);
        }
    }
    const TFeedImport refused = feed.Import(WholeDay());
    EXPECT_FALSE(refused.File);
    EXPECT_EQ(Messages(refused.Problems),
              std::vector<std::string>{"the chosen routes make 504 lines, and a line file holds 500 at most; choose "
                                       "some with --route."});
    // The refusal brings the list of routes along, as its message asks the user to choose among
    // them.
    ASSERT_TRUE(refused.RouteList);
    EXPECT_EQ(refused.RouteList->Routes.size(), 168u);

    // 30 routes, beyond the 26 of a summary.
    TTestFeed many;
    for (int r = 0; r < 30; ++r) {
        const std::string route = "R" + std::to_string(r);
        many.Route(route, "", "Route " + std::to_string(r));
        many.Stop(route + "a", "A", 48 + r * 0.01, 2).Stop(route + "b", "B", 48 + r * 0.01, 2.01);
        many.TimedTrip(route, route, {route + "a", route + "b"}, 6 * 3600);
    }
    EXPECT_EQ(ImportedFile(many.Import(WholeDay())).Lines.size(), 30u);
}

TEST(TimetableLooks, CodesByShortNameAndBranchesKeepIt)
{
    const TFeedRoute s1{"1", "S1", "Sud 1", 0, {}};
    const TFeedRoute l6{"2", "L6", "", 0, {}};
    const TFeedRoute seven{"3", "7", "", 0, {}};
    const TFeedRoute tooLong{"4", "RE101", "", 0, {}};
    const TFeedRoute twinA{"5", "X", "", 0, {}};
    const TFeedRoute twinB{"6", "X", "", 0, {}};
    const TFeedRoute rer{"7", "RER1", "", 0, {}};
    // One entry for each line, in file order; a route given several times stands for its branches.
    const std::vector<TLineLooks> looks =
        TimetableLooks({&s1, &s1, &s1, &l6, &seven, &tooLong, &twinA, &twinB, &rer, &rer});
    std::vector<std::string> codes;
    for (const TLineLooks& line : looks)
        codes.push_back(line.Code);
    // RE101 has five characters, too long for a code, and takes the letter A. The two routes
    // called X cannot share a code, so they take B and C. RER1 just fits, but its second branch
    // would be RER1b, again five, and takes D.
    EXPECT_EQ(codes, (std::vector<std::string>{"S1", "S1b", "S1c", "L6", "7", "A", "B", "C", "RER1", "D"}));
    EXPECT_EQ(looks[1].Name, "Sud 1");
    // Branches of a route share its colour, while the next route gets another.
    EXPECT_EQ(looks[1].Colour, looks[0].Colour);
    EXPECT_NE(looks[3].Colour, looks[0].Colour);
}

}  // namespace

}  // namespace Mivel
