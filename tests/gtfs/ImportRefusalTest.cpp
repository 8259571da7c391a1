// Each refusal of a feed, or of what is asked of it, with its message.

#include "gtfs/FeedDate.h"
#include "gtfs/FeedMessages.h"
#include "tests/gtfs/TestFeed.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// A sound feed of one metro route along S1-S2-S3, leaving every ten minutes.
TTestFeed SoundFeed()
{
    // This function returns a new feed by value, so a test's changes can't leak into another.
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(3);
    for (int i = 0; i < 3; ++i)
        feed.TimedTrip("R", "t" + std::to_string(i), {"S1", "S2", "S3"}, 8 * 3600 + 600 * i);
    return feed;
}

// A case breaks the sound feed in one way, by Change, by Options or by both, and lists the
// messages that must come of it, in order.
struct TRefusalCase {
    const char* Name;
    std::function<void(TTestFeed&)> Change;
    std::vector<std::string> Messages;
    // It stands last with a default, so that cases which only change the feed can leave it out.
    TImportOptions Options = {};
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name in
// place of its raw bytes. It has to stay in the same namespace as the type.
void PrintTo(const TRefusalCase& refusal, std::ostream* out)
{
    *out << refusal.Name;
}

class Refusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(Refusal, TellsEveryProblemAndMakesNoLineFile)
{
    TTestFeed feed = SoundFeed();
    // Cases that are refused for their options alone pass a Change that does nothing, because an
    // empty std::function would throw when called here.
    GetParam().Change(feed);
    const TFeedImport import = feed.Import(GetParam().Options);
    EXPECT_FALSE(import.File);
    // The whole list is compared, so an extra message, a lost one or another order fails as well
    // as a wrong text.
    EXPECT_EQ(Messages(import.Problems), GetParam().Messages);
}

// No name generator is passed, so the tests carry a number, as in
// Import/Refusal.TellsEveryProblemAndMakesNoLineFile/0, and the case's name shows through PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Import, Refusal,
    testing::Values(
        TRefusalCase{"MissingFile", [](TTestFeed& feed) { feed.Without("stop_times.txt"); },
                     {"stop_times.txt: missing from the feed; the import needs it."}},
        TRefusalCase{"NoCalendar", [](TTestFeed& feed) { feed.Without("calendar.txt"); },
                     {"the feed has neither calendar.txt nor calendar_dates.txt; the import needs one of them to "
                      "know which days trips run."}},
        TRefusalCase{"MissingColumn",
                     [](TTestFeed& feed) { feed.Replace("stops.txt", "id,stop_name,stop_lat,stop_lon\nS1,a,1,2\n"); },
                     {"stops.txt:1: the header has no column stop_id, which the import needs."}},
        TRefusalCase{"TimeThatIsNoTime",
                     [](TTestFeed& feed) { feed.Times("t0", {{"S1", "8:7:00", "08:07:00"}}); },
                     {"stop_times.txt:11: arrival_time \"8:7:00\" is not a time; a time is H:MM:SS or HH:MM:SS."}},
        TRefusalCase{"TimeOutOfRange", [](TTestFeed& feed) { feed.Times("t0", {{"S1", "25:61:00", ""}}); },
                     {"stop_times.txt:11: arrival_time \"25:61:00\" has minutes or seconds past 59; a time is "
                      "H:MM:SS or HH:MM:SS, its minutes and seconds from 00 to 59."}},
        // A quoted value's line break would start a line of its own.
        TRefusalCase{"ValueWithALineBreak",
                     [](TTestFeed& feed) { feed.Times("t0", {{"\"S\r\n9\"", "08:30:00", "08:30:00"}}); },
                     {"stop_times.txt:11: stop_id \"S↵9\" is not in stops.txt."}},
        TRefusalCase{"ColumnNamedTwice",
                     [](TTestFeed& feed) {
                         // The second stop_lat holds other values than the first, and the message
                         // counts columns from 1: stop_lat is column 2 and again column 4.
                         feed.Replace("stops.txt", "stop_id,stop_lat,stop_lon,stop_lat\nS1,48.809,2.354,48.9\n"
                                                   "S2,48.818,2.358,48.9\nS3,48.827,2.362,48.9\n");
                     },
                     {"stops.txt:1: the header names stop_lat twice, as columns 2 and 4; a column is named once."}},
        TRefusalCase{"StopThatIsItsOwnParent", [](TTestFeed& feed) { feed.Stop("P", "Gare", 48.8, 2.3, "P"); },
                     {"stops.txt:5: stop \"P\" is its own parent_station; a station has no parent station."}},
        TRefusalCase{"StopsThatAreEachOthersParents",
                     [](TTestFeed& feed) {
                         feed.Stop("P", "Gare", 48.8, 2.3, "Q");
                         feed.Stop("Q", "Gare", 48.8, 2.3, "P");
                         feed.Stop("S4", "Quai", 48.8, 2.3, "P");
                     },
                     {"stops.txt:5: stop \"P\" has parent_station \"Q\", whose parent stations lead back to it; a "
                      "station has no parent station."}},
        TRefusalCase{"StopTimeOfAnUnknownStopAndTrip",
                     [](TTestFeed& feed) {
                         // A second call of Times for t0 numbers its row from stop_sequence 1
                         // again, as DepartureBeforeArrival shows. Here the unknown stop is the
                         // one thing told of that row, without the repeated number.
                         feed.Times("t0", {{"S9", "08:30:00", "08:30:00"}});
                         feed.Times("t9", {{"S1", "08:30:00", "08:30:00"}});
                     },
                     {"stop_times.txt:11: stop_id \"S9\" is not in stops.txt.",
                      "stop_times.txt:12: trip_id \"t9\" is not in trips.txt."}},
        TRefusalCase{"DepartureBeforeArrival",
                     [](TTestFeed& feed) { feed.Times("t0", {{"S3", "08:30:00", "08:29:00"}}); },
                     {"stop_times.txt:11: departure_time 08:29:00 is before arrival_time 08:30:00.",
                      "stop_times.txt:11: trip \"t0\" has stop_sequence 1 already, on line 2."}},
        TRefusalCase{"DuplicateId", [](TTestFeed& feed) { feed.Stop("S2", "Again", 48.9, 2.4); },
                     {"stops.txt:5: stop_id \"S2\" is already that of line 3; an id is given once."}},
        TRefusalCase{"ProblemsInSeveralFilesAtOnce",
                     [](TTestFeed& feed) {
                         // The rows are added as stops, routes, calendar_dates, but the messages
                         // are expected as routes, calendar_dates, stops. Their order follows the
                         // import's own order of files, not that of the changes.
                         feed.Stop("S8", "North pole and beyond", 91, 2);
                         feed.Route("Q", "B", "Est", 1, "blue");
                         // 20270230 has the eight digits of a date, but February has no 30th, so
                         // the form alone is not enough.
                         feed.Row("calendar_dates.txt", "service_id,date,exception_type", "W,20270230,1");
                     },
                     {"routes.txt:3: route_color \"blue\" is not a colour; a colour is six hexadecimal digits, such "
                      "as 00A1DE.",
                      "calendar_dates.txt:2: date \"20270230\" is not a date; a date is YYYYMMDD.",
                      "stops.txt:5: stop_lat \"91.000000\" is not a number from -90 to 90."}},
        TRefusalCase{"UnknownParentStation", [](TTestFeed& feed) { feed.Stop("S7", "Quai", 48.8, 2.3, "P9"); },
                     {"stops.txt:5: parent_station \"P9\" is not in stops.txt."}},
        TRefusalCase{"FrequencyEndingBeforeItStarts",
                     [](TTestFeed& feed) { feed.Frequency("t0", "09:00:00", "08:00:00", 300); },
                     {"frequencies.txt:2: end_time 08:00:00 is not after start_time 09:00:00."}},
        TRefusalCase{"RouteThatMatchesNothing", [](TTestFeed&) {},
                     {"--route Z: no route has that route_id or route_short_name."}, Options([](TImportOptions& o) { o.Routes = {"Z"}; })},
        TRefusalCase{"DateWithoutService", [](TTestFeed&) {},
                     {"--date 2027-03-01: no trip of the chosen routes runs that day; they run the most on "
                      "2027-01-01."},
                     Options([](TImportOptions& o) { o.Date = ParseIsoDate("2027-03-01"); })},
        TRefusalCase{"RouteWithoutTripsThatDay",
                     [](TTestFeed& feed) {
                         // Service X runs on 3 January alone and the day asked is the 2nd. Route R
                         // does run then, so the refusal names route Q and not the whole day,
                         // unlike DateWithoutService.
                         feed.Route("Q", "B", "Est");
                         feed.Row("calendar_dates.txt", "service_id,date,exception_type", "X,20270103,1");
                         feed.Trip("Q", "q0", "", "X");
                         feed.Times("q0", {{"S3", "09:00:00", "09:00:00"}, {"S1", "09:10:00", "09:10:00"}});
                     },
                     {"route Q runs no trip on 2027-01-02; choose another day with --date."},
                     Options([](TImportOptions& o) {
                         // Both routes are chosen so that the day has some trip. With Q alone, no
                         // chosen route would run that day.
                         o.Routes = {"R", "Q"};
                         o.Date = ParseIsoDate("2027-01-02");
                     })},
        TRefusalCase{"NoRailRoute", [](TTestFeed& feed) { feed.Replace("routes.txt", "route_id,route_type\nR,3\n"); },
                     {"the feed has no route of a rail type; choose routes with --route."}},
        TRefusalCase{"TooManyRoutes",
                     [](TTestFeed& feed) {
                         // These 26 routes and R make 27, one over the limit. They have no trips,
                         // yet the count is the only problem expected.
                         for (int i = 0; i < 26; ++i)
                             feed.Route("M" + std::to_string(i), "", "Ligne", 401);
                     },
                     {"27 routes are chosen, and a line file holds 26 at most; choose some with --route."}},
        TRefusalCase{"RouteOfOneStop",
                     [](TTestFeed& feed) {
                         // Route R is still sound here, but one route that can't be drawn refuses
                         // the whole import: no line file is made for R alone.
                         feed.Route("Q", "B", "Est");
                         feed.TimedTrip("Q", "q0", {"S3"}, 9 * 3600);
                     },
                     {"no trip of route Q stops at two stops or more."}},
        TRefusalCase{"RouteWithoutTimesAtItsEnds",
                     [](TTestFeed& feed) {
                         feed.Route("Q", "B", "Est");
                         feed.Trip("Q", "q0");
                         // The trip has two stops, enough for a line, but without a time at either
                         // end it has no running time.
                         feed.Times("q0", {{"S1", "", ""}, {"S3", "", ""}});
                     },
                     {"no trip of route Q has times at its first and last stops."}}));

// GoogleTest registers the cases above as Import/Refusal, so a plain TEST may share the name
// Refusal without clashing with the fixture class.
TEST(Refusal, ARouteChoiceRefusedListsTheRoutes)
{
    TTestFeed feed = SoundFeed();
    // A bus route is not taken without being asked for, as NoRailRoute shows, but the list must
    // offer it, since --route can choose it.
    feed.Route("B12", "12", "Bus", 3);
    const TFeedImport import = feed.Import(Options([](TImportOptions& o) { o.Routes = {"Z"}; }));
    // The assertions on the list and its size end the test before the lines below would read
    // something that isn't there.
    ASSERT_TRUE(import.RouteList);
    ASSERT_EQ(import.RouteList->Routes.size(), 2u);
    EXPECT_EQ(import.RouteList->Routes[0].Trips, 3);
    EXPECT_EQ(import.RouteList->Routes[1].Id, "B12");
}

TEST(Refusal, TellsAHundredProblemsAndCountsTheRest)
{
    TTestFeed feed = SoundFeed();
    // Each row has one unreadable arrival_time, so 150 rows give 150 problems.
    for (int i = 0; i < 150; ++i)
        feed.Times("t0", {{"S1", "xx", ""}});
    const TFeedImport import = feed.Import();
    EXPECT_EQ(import.Problems.Kept().size(), 100u);
    // Kept stops growing at 100 while Total goes on counting. The difference, 150 - 100 = 50, is
    // the number that the closing message is given below.
    EXPECT_EQ(import.Problems.Total(), 150u);
    EXPECT_EQ(MoreProblemsMessage(50).toStdString(), "… and 50 more problems.");
}

}  // namespace

}  // namespace Mivel
