// The rules that make a line of a route, each as a table of small feeds.

#include "gtfs/FeedDate.h"
#include "gtfs/LineLooks.h"
#include "tests/gtfs/TestFeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Mivel {

namespace {

std::vector<std::string> StationNames(const TFileLine& line)
{
    // The names follow the order of the line's stations, so comparing the result with a list
    // checks the direction of travel too.
    std::vector<std::string> names;
    for (const TStation& station : line.Stations)
        names.push_back(station.Name);
    return names;
}

double Length(const TFileLine& line)
{
    // The length is in the units of the vertices. Starting at k = 1 pairs each vertex with the one
    // before it, and a line of no vertex or one gives 0.
    double length = 0;
    for (std::size_t k = 1; k < line.Vertices.size(); ++k)
        length += std::hypot(line.Vertices[k].X - line.Vertices[k - 1].X, line.Vertices[k].Y - line.Vertices[k - 1].Y);
    return length;
}

// The one line of an import that must succeed.
TFileLine OnlyLine(const TFeedImport& import)
{
    // The problems are compared first, so that a failed import shows its messages and not just "no
    // line".
    EXPECT_EQ(Messages(import.Problems), std::vector<std::string>{});
    if (!import.File || import.File->Lines.size() != 1) {
        // An ASSERT macro can't be used in a function that returns a value. ADD_FAILURE marks the
        // test as failed, and the empty line returned lets the caller go on.
        ADD_FAILURE() << "no line";
        return {};
    }
    // The line is returned as a copy, so callers may pass a temporary, as in
    // OnlyLine(feed.Import()).
    return import.File->Lines.front();
}

// The feed has a route and its stops S1 to Sn but no trips. The caller must add some before
// importing.
TTestFeed RouteR(int stops)
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(stops);
    return feed;
}

// Trips fills the feed, and Stations are the names expected along the line, in order of travel.
struct TPatternCase {
    const char* Name;
    std::function<void(TTestFeed&)> Trips;
    std::vector<std::string> Stations;
    TImportOptions Options = {};
};

void PrintTo(const TPatternCase& pattern, std::ostream* out)
{
    *out << pattern.Name;
}

class Pattern : public testing::TestWithParam<TPatternCase> {};

TEST_P(Pattern, IsTheSequenceMostTripsFollow)
{
    // There are four stops, one more than Forward uses, so that a case can add a longer pattern.
    TTestFeed feed = RouteR(4);
    GetParam().Trips(feed);
    EXPECT_EQ(StationNames(OnlyLine(feed.Import(GetParam().Options))), GetParam().Stations);
}

// Forward and Backward are the stop ids that go into the feed; the two lists of names are what the
// stations must be called when they come out.
const std::vector<std::string> Forward = {"S1", "S2", "S3"};
const std::vector<std::string> Backward = {"S3", "S2", "S1"};
const std::vector<std::string> ForwardNames = {"Stop 1", "Stop 2", "Stop 3"};
const std::vector<std::string> BackwardNames = {"Stop 3", "Stop 2", "Stop 1"};

// The trips leave every ten minutes from 08:00, with 120 s between stops and no dwell. Their ids
// are the prefix and a number, so two calls on one feed need different prefixes.
void Trips(TTestFeed& feed, const std::string& prefix, int count, const std::vector<std::string>& stops,
           const std::string& shape = "")
{
    for (int i = 0; i < count; ++i)
        feed.TimedTrip("R", prefix + std::to_string(i), stops, 8 * 3600 + 600 * i, 120, 0, shape);
}

INSTANTIATE_TEST_SUITE_P(
    Import, Pattern,
    testing::Values(
        TPatternCase{"MostTripsWin",
                     [](TTestFeed& feed) {
                         // The losing pattern goes in first, so the win of 3 trips over 2 can't
                         // come from the order of trips.txt.
                         Trips(feed, "b", 2, Backward);
                         Trips(feed, "f", 3, Forward);
                     },
                     ForwardNames},
        TPatternCase{"TheReverseCountsApart",
                     [](TTestFeed& feed) {
                         // If a pattern and its reverse counted as one, the five trips would tie
                         // with nothing and the direction would be left to chance or order.
                         // Counted apart, Backward wins by 3 to 2.
                         Trips(feed, "f", 2, Forward);
                         Trips(feed, "b", 3, Backward);
                     },
                     BackwardNames},
        TPatternCase{"TiesGoToTheLonger",
                     [](TTestFeed& feed) {
                         // Two trips stand against two. The shorter pattern comes first in the
                         // feed, so its losing shows that length is weighed before order.
                         Trips(feed, "f", 2, Forward);
                         Trips(feed, "l", 2, {"S1", "S2", "S3", "S4"});
                     },
                     {"Stop 1", "Stop 2", "Stop 3", "Stop 4"}},
        TPatternCase{"TiesOfLengthGoToTheFirstTripOfTripsTxt",
                     [](TTestFeed& feed) {
                         // Count and length are both equal here, which leaves the order of the
                         // trips to decide.
                         Trips(feed, "b", 2, Backward);
                         Trips(feed, "f", 2, Forward);
                     },
                     BackwardNames},
        TPatternCase{"ARepeatedTripCountsOnce",
                     [](TTestFeed& feed) {
                         Trips(feed, "f", 1, Forward);
                         // From 06:00 to 22:00 every 300 s makes 192 departures of f0. It still
                         // counts as one trip, and the two backward trips win.
                         feed.Frequency("f0", "06:00:00", "22:00:00", 300);
                         Trips(feed, "b", 2, Backward);
                     },
                     BackwardNames},
        TPatternCase{"OnlyTripsOfTheDayCount",
                     [](TTestFeed& feed) {
                         // On 5 January the exceptions take service W away and put X in its place,
                         // so the two services never run on the same day.
                         feed.Row("calendar_dates.txt", "service_id,date,exception_type", "W,20270105,2");
                         // The header is empty because the row above has already given the table
                         // one.
                         feed.Row("calendar_dates.txt", "", "X,20270105,1");
                         Trips(feed, "b", 2, Backward);
                         // Three trips of X would beat the two of W if days were ignored. The date
                         // asked, 4 January, leaves them out; it has to be asked, since the 5th is
                         // the busier day.
                         for (int i = 0; i < 3; ++i) {
                             const std::string trip = "x" + std::to_string(i);
                             feed.Trip("R", trip, "", "X");
                             feed.Times(trip, {{"S1", "09:00:00", "09:00:00"}, {"S3", "09:10:00", "09:10:00"}});
                         }
                     },
                     BackwardNames, Options([](TImportOptions& o) { o.Date = ParseIsoDate("2027-01-04"); })}));

// A route along S1-S2-S3, its trips naming `shape`.
TFeedImport ShapedImport(const std::function<void(TTestFeed&)>& shapes, const std::string& shape)
{
    TTestFeed feed = RouteR(3);
    shapes(feed);
    // An empty shape id stands for trips that name none, which the straight-line cases use.
    Trips(feed, "f", 2, Forward, shape);
    return feed.Import();
}

// Through the stops, with a bend between S1 and S2.
const std::vector<std::pair<double, double>> Bent = {
    {48.809, 2.354}, {48.8135, 2.362}, {48.818, 2.358}, {48.8225, 2.360}, {48.827, 2.362}};

TEST(Path, FollowsTheShapeFromTheFirstStopToTheLast)
{
    // The shape runs on beyond both ends of the line.
    std::vector<std::pair<double, double>> longer = Bent;
    // One point is added before S1 and one after S3, so the shape has tails that the line must not
    // keep.
    longer.insert(longer.begin(), {48.800, 2.35});
    longer.push_back({48.836, 2.366});
    const TFeedImport import = ShapedImport([&](TTestFeed& feed) { feed.Shape("SH", longer); }, "SH");
    const TFileLine line = OnlyLine(import);
    // An empty list of notes shows that the shape was used, for a path of straight lines comes
    // with a note.
    EXPECT_EQ(Messages(import.Notes), std::vector<std::string>{});
    EXPECT_EQ(StationNames(line), ForwardNames);
    // The bend is kept, and the path ends at the first and last stations.
    EXPECT_GT(line.Vertices.size(), 3u);
    EXPECT_EQ(line.Stations.front().Vertex, 0);
    // The first station at vertex 0 and the last at the final vertex mean that nothing of the two
    // tails is left.
    EXPECT_EQ(line.Stations.back().Vertex, static_cast<int>(line.Vertices.size()) - 1);
    // This is the vertex just before the second station. With the bend kept it is a point of the
    // shape; with straight lines it would be the first station itself.
    const double bendX = line.Vertices[static_cast<std::size_t>(line.Stations[1].Vertex) - 1].X;
    // The bend lies at longitude 2.362, east of S1 at 2.354, so its X must be clearly larger. A
    // straight path would give a difference of 0.
    EXPECT_GT(bendX, line.Vertices[0].X + 10);
}

TEST(Path, TakesTheShapeMostTripsName)
{
    TTestFeed feed = RouteR(3);
    feed.Shape("BENT", Bent).Shape("STRAIGHT", {{48.809, 2.354}, {48.827, 2.362}});
    // The trip with the straight shape comes first and is outnumbered 1 to 2. STRAIGHT has no
    // point but the two end stops, so more than three vertices tell that BENT was taken.
    Trips(feed, "s", 1, Forward, "STRAIGHT");
    Trips(feed, "b", 2, Forward, "BENT");
    EXPECT_GT(OnlyLine(feed.Import()).Vertices.size(), 3u);
}

// Shapes puts shapes into the feed, Shape is the id that the trips name, and Note is the one note
// expected when the two don't give a usable path.
struct TStraightCase {
    const char* Name;
    std::function<void(TTestFeed&)> Shapes;
    std::string Shape;
    std::string Note;
};

void PrintTo(const TStraightCase& straight, std::ostream* out)
{
    *out << straight.Name;
}

class StraightPath : public testing::TestWithParam<TStraightCase> {};

TEST_P(StraightPath, JoinsTheStopsAndSaysSo)
{
    const TFeedImport import = ShapedImport(GetParam().Shapes, GetParam().Shape);
    const TFileLine line = OnlyLine(import);
    // One vertex for each of the three stops leaves no room for a point taken from a shape.
    EXPECT_EQ(line.Vertices.size(), 3u);
    EXPECT_EQ(StationNames(line), ForwardNames);
    EXPECT_EQ(Messages(import.Notes), std::vector<std::string>{GetParam().Note});
}

// The cases are no shape named, a shape that isn't there, one of a single point, and one too far
// off. The last lies 0.1° of longitude east of the stops, which at latitude 48.8° is about 7.3 km,
// the 7331 m of its note.
INSTANTIATE_TEST_SUITE_P(
    Import, StraightPath,
    testing::Values(
        TStraightCase{"WithoutShape", [](TTestFeed&) {}, "",
                      "route R: its trips name no shape; its stops are joined by straight lines."},
        TStraightCase{"ShapeMissing", [](TTestFeed& feed) { feed.Shape("OTHER", Bent); }, "SH9",
                      "route R: shape \"SH9\" is missing from shapes.txt or has fewer than two points; its stops "
                      "are joined by straight lines."},
        TStraightCase{"ShapeOfOnePoint", [](TTestFeed& feed) { feed.Shape("SH", {{48.809, 2.354}}); }, "SH",
                      "route R: shape \"SH\" is missing from shapes.txt or has fewer than two points; its stops "
                      "are joined by straight lines."},
        TStraightCase{"ShapeFarAway", [](TTestFeed& feed) { feed.Shape("SH", {{48.809, 2.454}, {48.827, 2.462}}); },
                      "SH",
                      "route R: shape \"SH\" passes 7331 m from a stop, too far to be the route's; its stops are "
                      "joined by straight lines."}));

// A route S1-S2-S3 whose trips `trips` adds, taken at `at`.
struct TTimingCase {
    const char* Name;
    std::function<void(TTestFeed&)> Trips;
    // Headway and dwell are in seconds, after any speeding up by Options and after being held to
    // the limits of a line file.
    double Headway;
    double Dwell;
    int Trains;
    // Only the notes that the test doesn't filter out belong here.
    std::vector<std::string> Notes = {};
    TImportOptions Options = {};
};

void PrintTo(const TTimingCase& timing, std::ostream* out)
{
    *out << timing.Name;
}

class Timing : public testing::TestWithParam<TTimingCase> {};

TEST_P(Timing, IsTheServiceAtTheTimeAsked)
{
    TTestFeed feed = RouteR(3);
    GetParam().Trips(feed);
    const TFeedImport import = feed.Import(GetParam().Options);
    const TFileLine line = OnlyLine(import);
    EXPECT_DOUBLE_EQ(line.Headway, GetParam().Headway);
    EXPECT_DOUBLE_EQ(line.Dwell, GetParam().Dwell);
    // Trains are twice the running time plus one dwell, divided by the headway and rounded up.
    // Playing faster shortens all three alike, so PlayedFaster at 10 turns 300 s and 30 s into 30
    // s and 3 s but keeps 2 trains.
    EXPECT_EQ(line.Trains, GetParam().Trains);
    std::vector<std::string> notes = Messages(import.Notes);
    // The path's notes, and the speed's, which hangs on the path's length,
    // are others' to test.
    std::erase_if(notes, [](const std::string& note) {
        // These trips name no shape, so that note comes with every case. Dropping both kinds here
        // means that no case of this table can check them.
        return note.find("no shape") != std::string::npos || note.find("speed would be") != std::string::npos;
    });
    EXPECT_EQ(notes, GetParam().Notes);
}

// Trips from S1 at each of `starts`, 120 s between stops, `dwell` at S2.
std::function<void(TTestFeed&)> Departures(std::vector<int> starts, int dwell = 0)
{
    // The lambda is called long after this function has returned, so it must capture starts and
    // dwell by value; references would dangle.
    return [=](TTestFeed& feed) {
        // Ids are t0, t1 and so on in the order of starts. The frequency cases below refer to the
        // trips by these ids.
        for (std::size_t i = 0; i < starts.size(); ++i)
            feed.TimedTrip("R", "t" + std::to_string(i), Forward, starts[i], 120, dwell);
    };
}

// This is 08:00 in seconds after midnight. The cases that set no time expect the hour that begins
// here.
constexpr int H8 = 8 * 3600;

// Headway is the median gap between departures in the hour. MedianGap has gaps of 300, 120 and 780
// s, so 300. MedianOfAnEvenCount has 120, 240, 600 and 840 s, so the mean of the middle two, 420.
// In the whole-day case the hour from 08:00 is empty, and the gaps of 1200 and 2400 s earlier in
// the day give 1800.
INSTANTIATE_TEST_SUITE_P(
    Import, Timing,
    testing::Values(
        // Running time 270 s, dwell 30 s: trains ⌈2 × 300 / 300⌉.
        TTimingCase{"DeparturesInTheHour", Departures({H8 - 300, H8, H8 + 300, H8 + 600, H8 + 900}, 30), 300, 30, 2},
        TTimingCase{"MedianGap", Departures({H8, H8 + 300, H8 + 420, H8 + 1200}), 300, 0, 2},
        TTimingCase{"MedianOfAnEvenCount", Departures({H8, H8 + 120, H8 + 360, H8 + 960, H8 + 1800}), 420, 0, 2},
        TTimingCase{"TheHourAfterNotBefore", Departures({H8 - 60, H8 - 30, H8, H8 + 1800}), 1800, 0, 1},
        TTimingCase{"TheWholeDayWhenTheHourHasFewerThanTwo", Departures({6 * 3600, 6 * 3600 + 1200, 7 * 3600}),
                    1800, 0, 1},
        TTimingCase{"FrequenciesInForce",
                    [](TTestFeed& feed) {
                        // The plain departure of t1, a minute after t0, must not count: the
                        // frequency in force at 08:00 sets the headway at 180 s. Twice 240 s over
                        // 180 s is 2.67, so 3 trains.
                        Departures({H8, H8 + 60})(feed);
                        feed.Frequency("t0", "06:00:00", "07:00:00", 600);
                        feed.Frequency("t0", "07:00:00", "09:00:00", 180);
                    },
                    180, 0, 3},
        TTimingCase{"FrequenciesInForceTogetherAddUp",
                    [](TTestFeed& feed) {
                        Departures({H8, H8 + 60})(feed);
                        // Two services every 300 s make a train every 150 s, since the rates add
                        // up and not the intervals: 1/300 + 1/300 = 1/150. Then 480 / 150 = 3.2,
                        // which needs 4 trains.
                        feed.Frequency("t0", "07:00:00", "09:00:00", 300);
                        feed.Frequency("t1", "07:30:00", "08:30:00", 300);
                    },
                    150, 0, 4},
        TTimingCase{"FrequenciesOutOfForceGiveTheirDepartures",
                    [](TTestFeed& feed) {
                        Departures({H8})(feed);
                        // At 07:00 this frequency is not yet in force. Its departures at 08:00,
                        // 08:15 and so on still count over the whole day, and their gaps are all
                        // 900 s.
                        feed.Frequency("t0", "08:00:00", "12:00:00", 900);
                    },
                    900, 0, 1, {}, Options([](TImportOptions& o) { o.At = 7 * 3600; })},
        TTimingCase{"DwellIsTheMedianOverIntermediateStops",
                    [](TTestFeed& feed) {
                        // RouteR has made S1 to S3 already, so this adds S4 and S5, numbering from
                        // 4.
                        feed.StopsInLine(5, 4);
                        // Each of the three intermediate stops has a dwell of 40 s, so the running
                        // time is 4 × 120 + 3 × 40 = 600 s. Twice 640 s over a headway of 600 s is
                        // 2.13, so 3 trains.
                        for (int i = 0; i < 2; ++i)
                            feed.TimedTrip("R", "t" + std::to_string(i), {"S1", "S2", "S3", "S4", "S5"},
                                           H8 + 600 * i, 120, 40);
                    },
                    600, 40, 3},
        TTimingCase{"EmptyTimesTakeTheOtherOrAreLeftOut",
                    [](TTestFeed& feed) {
                        feed.StopsInLine(5, 4);
                        for (const char* trip : {"a", "b"}) {
                            feed.Trip("R", trip);
                            // A single time serves as both arrival and departure: S1 leaves at
                            // 8:00 and S3 has a dwell of 0 s. S4 has neither and is left out, so
                            // the median of 60 s at S2 and 0 s at S3 is 30 s. The trains are
                            // reckoned with the headway as written: 2 × (600 + 30) / 0.01 =
                            // 126000, which is then cut to 99.
                            feed.Times(trip, {{"S1", "8:00:00", ""},
                                              {"S2", "8:02:00", "8:03:00"},
                                              {"S3", "", "8:05:00"},
                                              {"S4", "", ""},
                                              {"S5", "8:10:00", "8:10:00"}});
                        }
                    },
                    // Both trips leave together: no gap in the hour, nor
                    // over the day, but the one of 0 s.
                    0.01, 30, 99,
                    {"route R: headway would be 0, beyond what a line file holds; 0.01 is written.",
                     "route R: trains would be 126000, beyond what a line file holds; 99 is written."}},
        TTimingCase{"PlayedFaster", Departures({H8, H8 + 300, H8 + 600}, 30), 30, 3, 2, {},
                    Options([](TImportOptions& o) { o.Faster = 10; })},
        TTimingCase{"OneDepartureAllDay", Departures({H8}), 3600, 0, 1,
                    {"route R: fewer than two departures on the day; the headway is the longest a line file "
                     "holds, 3600 s."}},
        TTimingCase{"HeadwayOverAnHour", Departures({6 * 3600, 9 * 3600}), 3600, 0, 1,
                    {"route R: headway would be 10800, beyond what a line file holds; 3600 is written."}},
        TTimingCase{"TooManyTrains",
                    [](TTestFeed& feed) {
                        feed.Trip("R", "slow");
                        // The run takes two hours, and S2 without times adds no dwell. With a
                        // headway of 60 s that makes 2 × 7200 / 60 = 240 trains, more than the
                        // limit of 99.
                        feed.Times("slow", {{"S1", "08:00:00", "08:00:00"}, {"S2", "", ""}, {"S3", "10:00:00", ""}});
                        feed.Frequency("slow", "06:00:00", "10:00:00", 60);
                    },
                    60, 0, 99, {"route R: trains would be 240, beyond what a line file holds; 99 is written."}},
        // The running time of 0.024 s is five headways of 0.01 s there and back.
        TTimingCase{"HeadwayUnderTheLeastOnceFaster", Departures({H8, H8 + 60, H8 + 120}), 0.01, 0, 5,
                    {"route R: headway would be 0.006, beyond what a line file holds; 0.01 is written."},
                    Options([](TImportOptions& o) { o.Faster = 10000; })}));

TEST(Timing, SpeedIsThePathOverTheRunningTimeLessTheDwells)
{
    TTestFeed feed = RouteR(3);
    Departures({H8, H8 + 300}, 30)(feed);
    const TFileLine line = OnlyLine(feed.Import());
    // 270 s from S1 to S3, 30 s of them at S2.
    EXPECT_NEAR(line.Speed, Length(line) / 240, 1e-9);
    TTestFeed faster = RouteR(3);
    Departures({H8, H8 + 300}, 30)(faster);
    // Four times faster means a quarter of the moving time over the same path.
    EXPECT_NEAR(OnlyLine(faster.Import(Options([](TImportOptions& o) { o.Faster = 4; }))).Speed, 4 * line.Speed, 1e-9);
    const TFeedImport fastest = faster.Import(Options([](TImportOptions& o) { o.Faster = 1e6; }));
    // A factor of a million goes far past the limit, so the speed must be exactly the limit and
    // not merely near it.
    EXPECT_EQ(OnlyLine(fastest).Speed, 10000);
    const std::vector<std::string> notes = Messages(fastest.Notes);
    // The speed in the middle of the note depends on the length of the path, so only the beginning
    // and the end of the text are checked.
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::string& note) {
        return note.starts_with("route R: speed would be ") && note.ends_with("; 10000 is written.");
    }));
}

// Unlike a refusal, a mistake of this kind leaves a line file; it is told as a note and not as a
// problem.
struct TMistakeCase {
    const char* Name;
    std::function<void(TTestFeed&)> Change;
    std::string Note;
};

void PrintTo(const TMistakeCase& mistake, std::ostream* out)
{
    *out << mistake.Name;
}

class FeedMistake : public testing::TestWithParam<TMistakeCase> {};

TEST_P(FeedMistake, IsToldOnceAndTheImportGoesOn)
{
    // The feed is built with two trips over the same stops, so a mistake met by both trips can
    // show whether it is told once or twice.
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(3);
    feed.TimedTrip("R", "t0", {"S1", "S2", "S3"}, 8 * 3600);
    feed.TimedTrip("R", "t1", {"S1", "S2", "S3"}, 8 * 3600 + 600);
    GetParam().Change(feed);
    const TFeedImport import = feed.Import();
    // The line is not used. The call checks that there is no problem and that one line was made in
    // spite of the mistake.
    OnlyLine(import);
    // The feed's own note comes first, then the route's note on its missing shape, which these
    // trips bring in each case.
    EXPECT_EQ(Messages(import.Notes), (std::vector<std::string>{GetParam().Note, "route R: its trips name no shape; "
                                                                "its stops are joined by straight lines."}));
}

INSTANTIATE_TEST_SUITE_P(
    Import, FeedMistake,
    testing::Values(
        TMistakeCase{"AgencyOfAnEmptyRow",
                     [](TTestFeed& feed) {
                         // The row is there but all its fields are empty, which must lead to a
                         // line file without a name and not to a refusal.
                         feed.Replace("agency.txt", "agency_id,agency_name,agency_url,agency_timezone\n,,,\n");
                     },
                     "agency.txt:2: no agency_name is given; the line file has no name."},
        TMistakeCase{"ServiceEndingBeforeItStarts",
                     [](TTestFeed& feed) {
                         feed.Row("calendar.txt", "", "X,1,1,1,1,1,1,1,20270301,20270201");
                         feed.Row("calendar.txt", "", "Y,1,1,1,1,1,1,1,20270301,20270201");
                     },
                     "calendar.txt:3: service \"X\" has start_date 20270301 after its end_date 20270201, and so "
                     "runs on no day of calendar.txt; it runs only on the days calendar_dates.txt adds."},
        TMistakeCase{"TextColourThatIsNoColour",
                     [](TTestFeed& feed) {
                         feed.Replace("routes.txt", "route_id,route_short_name,route_long_name,route_type,"
                                                    "route_text_color\nR,A,Nord – Sud,1,white\nB,5,Bus,3,black\n");
                     },
                     "routes.txt:2: route_text_color \"white\" is not a colour; a colour is six hexadecimal "
                     "digits, such as FFFFFF. The import does not use it and lets it be."},
        TMistakeCase{"AgencyThatIsNotInAgencyTxt",
                     [](TTestFeed& feed) {
                         feed.Replace("routes.txt", "route_id,agency_id,route_short_name,route_long_name,route_type"
                                                    "\nB,A,5,Bus,3\nR,Z,A,Nord – Sud,1\n");
                     },
                     "routes.txt:3: agency_id \"Z\" is not in agency.txt; the import lets it be."},
        TMistakeCase{"StopTimeAtAStation",
                     [](TTestFeed& feed) {
                         feed.Replace("stops.txt", "stop_id,stop_name,stop_lat,stop_lon,location_type\n"
                                                   "S1,Nord,48.809,2.354,0\nS2,Centre,48.818,2.358,1\n"
                                                   "S3,Sud,48.827,2.362,\n");
                     },
                     "stop_times.txt:3: stop \"S2\" is a station (location_type 1), where no trip stops; a stop "
                     "time names one of its stops or platforms. It is taken as the station's place."}),
    [](const testing::TestParamInfo<TMistakeCase>& info) { return info.param.Name; });

TEST(ServiceDay, IsTheFirstBusiestDayOfTheSpan)
{
    TTestFeed feed = RouteR(3);
    // W runs from Monday to Friday and E at weekends, both from 4 to 31 January, so no day has the
    // trips of both.
    feed.Replace("calendar.txt", "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,"
                                 "end_date\nW,1,1,1,1,1,0,0,20270104,20270131\nE,0,0,0,0,0,1,1,20270104,20270131\n");
    // Saturday 9 January runs no weekend trip: Sunday 10 January is busiest.
    feed.Row("calendar_dates.txt", "service_id,date,exception_type", "E,20270109,2");
    Departures({H8, H8 + 600})(feed);
    // Three trips at weekends beat the two of a weekday. All the later weekend days tie with the
    // 10th, and the earliest must win.
    for (int i = 0; i < 3; ++i) {
        const std::string trip = "e" + std::to_string(i);
        feed.Trip("R", trip, "", "E");
        feed.Times(trip, {{"S1", "09:00:00", "09:00:00"}, {"S3", "09:10:00", "09:10:00"}});
    }
    // No date is asked for, so Day is the import's own choice.
    EXPECT_EQ(IsoDate(feed.Import().Day), "2027-01-10");
}

TEST(ServiceDay, ComesFromCalendarDatesAlone)
{
    TTestFeed feed = RouteR(3);
    // The later date is written first, so the expected 1 March shows that equal days are decided
    // by date and not by the order of rows.
    feed.Without("calendar.txt").Row("calendar_dates.txt", "service_id,date,exception_type", "W,20270302,1");
    feed.Row("calendar_dates.txt", "", "W,20270301,1");
    Departures({H8, H8 + 600})(feed);
    const TFeedImport import = feed.Import();
    // One of the two calendar files is enough; a feed with neither is refused.
    EXPECT_TRUE(import.File);
    EXPECT_EQ(IsoDate(import.Day), "2027-03-01");
}

TEST(Stations, AreNamedByTheirParentStation)
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud")
        .StopsInLine(2)
        .Stop("P", "Gare Centrale", 48.83, 2.35)
        .Stop("Q", "Gare Centrale quai 2", 48.8301, 2.35, "P");
    // The trip calls at platform Q and never at P, so the name Gare Centrale can only come from
    // Q's parent_station.
    feed.TimedTrip("R", "t", {"S1", "Q", "S2"}, H8);
    EXPECT_EQ(StationNames(OnlyLine(feed.Import())), (std::vector<std::string>{"Stop 1", "Gare Centrale", "Stop 2"}));
}

TEST(Stations, OnOnePlaceAreMovedApartAndSaidSo)
{
    TTestFeed feed;
    // T has the very coordinates of S1, the stop before it on the trip, which would give a stretch
    // of no length.
    feed.Route("R", "A", "Nord – Sud").StopsInLine(2).Stop("T", "Twin", 48.809, 2.354);
    feed.TimedTrip("R", "t", {"S1", "T", "S2"}, H8);
    const TFeedImport import = feed.Import();
    const TFileLine line = OnlyLine(import);
    // The size is asserted first because the next line reads two vertices by index.
    ASSERT_EQ(line.Vertices.size(), 3u);
    EXPECT_NE(line.Vertices[0], line.Vertices[1]);
    const std::vector<std::string> notes = Messages(import.Notes);
    // The note is searched for among the others, since this trip names no shape and that is noted
    // too.
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "route R: stop \"T\" lies where the stop before it lies and is moved a hundredth of a pixel "
                        "along."),
              notes.end());
}

struct TLooksCase {
    const char* Name;
    std::vector<TFeedRoute> Routes;
    std::vector<std::string> Expected;  // name, code, colour as #rrggbb or "palette"
};

void PrintTo(const TLooksCase& looks, std::ostream* out)
{
    *out << looks.Name;
}

class Looks : public testing::TestWithParam<TLooksCase> {};

// Colour and id come last with defaults, as most cases need no id and the palette case leaves
// colours out. A missing colour is an empty optional, which differs from black, 0.
TFeedRoute Route(std::string shortName, std::string longName, std::optional<std::uint32_t> colour = {},
                 std::string id = "id")
{
    TFeedRoute route;
    route.Id = std::move(id);
    route.ShortName = std::move(shortName);
    route.LongName = std::move(longName);
    route.Colour = colour;
    return route;
}

TEST_P(Looks, NameCodeAndColourEachLine)
{
    std::vector<const TFeedRoute*> routes;
    // The loop must go by reference: the pointers kept here have to point into the case's own
    // routes, not at a loop copy that is gone after each step.
    for (const TFeedRoute& route : GetParam().Routes)
        routes.push_back(&route);
    const std::vector<TLineLooks> looks = LineLooks(routes);
    std::vector<std::string> found;
    for (const TLineLooks& line : looks) {
        char colour[16];
        // Zeros fill the colour to six digits, so 1 becomes #000001. That takes eight characters
        // with the closing zero, well within the buffer.
        std::snprintf(colour, sizeof colour, "#%06x", line.Colour);
        // Three strings are added for each line, giving one flat list in the layout of Expected.
        found.insert(found.end(), {line.Name, line.Code, colour});
    }
    EXPECT_EQ(found, GetParam().Expected);
}

// Short names of one to three letters are reserved before free letters are dealt out, even for
// later routes. So T2, which has a digit, gets A, while Long skips the B of the third route and
// gets C. A short name used twice is reserved for neither route. In the palette case white is not
// kept as a line's colour, so B takes a palette colour as if it had none.
INSTANTIATE_TEST_SUITE_P(
    Import, Looks,
    testing::Values(
        TLooksCase{"LongNameElseShortElseId",
                   {Route("A", "Nord – Sud", 0x0072bc), Route("B", "", 0xc8102e), Route("", "", 0x00a000, "R7")},
                   {"Nord – Sud", "A", "#0072bc", "B", "B", "#c8102e", "R7", "C", "#00a000"}},
        TLooksCase{"CodesOfOneToThreeLettersElseTheFirstFreeLetter",
                   {Route("T2", "x", 1), Route("Abc", "y", 2), Route("B", "z", 3), Route("Long", "w", 4),
                    Route("M1", "v", 5)},
                   {"x", "A", "#000001", "y", "Abc", "#000002", "z", "B", "#000003", "w", "C", "#000004", "v", "D",
                    "#000005"}},
        TLooksCase{"ShortNamesTwiceAreNoCodes", {Route("M", "x", 1), Route("M", "y", 2), Route("A", "z", 3)},
                   {"x", "B", "#000001", "y", "C", "#000002", "z", "A", "#000003"}},
        TLooksCase{"CodesCountCase", {Route("a", "x", 1), Route("A", "y", 2)},
                   {"x", "a", "#000001", "y", "A", "#000002"}},
        TLooksCase{"ThePaletteKeepsLinesApart",
                   {Route("A", "x"), Route("B", "y", 0xffffff), Route("C", "z", 0x4363d8), Route("D", "w")},
                   // The first palette colours, less the blue that line C has.
                   {"x", "A", "#e6194b", "y", "B", "#3cb44b", "z", "C", "#4363d8", "w", "D", "#f58231"}}));

}  // namespace

}  // namespace Mivel
