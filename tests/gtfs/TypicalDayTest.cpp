// The day an import takes without --date: a typical one for a whole day's
// timetable, the busiest for a summary; and --list counts trips on it.

#include "gtfs/FeedDate.h"
#include "tests/gtfs/TestFeed.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace Mivel {

namespace {

// Route R along S1-S2 and `trips` trips of `service` on it, named after it.
void AddTrips(TTestFeed& feed, const std::string& service, int trips)
{
    for (int i = 0; i < trips; ++i) {
        const std::string trip = service + std::to_string(i);
        feed.Trip("R", trip, "", service);
        feed.Times(trip, {{"S1", Clock(8 * 3600 + 600 * i), ""}, {"S2", Clock(8 * 3600 + 600 * i + 300), ""}});
    }
}

// Service W every day of January 2027, three trips a day.
TTestFeed January()
{
    TTestFeed feed;
    feed.Route("R", "A", "Nord – Sud").StopsInLine(2);
    AddTrips(feed, "W", 3);
    return feed;
}

void Dates(TTestFeed& feed, const std::string& rows)
{
    feed.Replace("calendar_dates.txt", "service_id,date,exception_type\n" + rows);
}

struct TDayCase {
    const char* Name;
    std::function<void(TTestFeed&)> Change;
    const char* Today;  // nullptr: not known
    const char* Typical;
    const char* Busiest;
};

void PrintTo(const TDayCase& day, std::ostream* out)
{
    *out << day.Name;
}

class Day : public testing::TestWithParam<TDayCase> {};

TEST_P(Day, IsTypicalForAWholeDayAndTheBusiestForASummary)
{
    TTestFeed feed = January();
    GetParam().Change(feed);
    TImportOptions options;
    if (GetParam().Today)
        options.Today = ParseIsoDate(GetParam().Today);
    const TFeedImport summary = feed.Import(options);
    ASSERT_TRUE(summary.Problems.Empty()) << Messages(summary.Problems).front();
    EXPECT_EQ(IsoDate(summary.Day), GetParam().Busiest);
    options.WholeDay = true;
    const TFeedImport whole = feed.Import(options);
    ASSERT_TRUE(whole.Problems.Empty()) << Messages(whole.Problems).front();
    EXPECT_EQ(IsoDate(whole.Day), GetParam().Typical);
    // --list counts the trips of the day the import takes.
    TMemoryFeed source = feed.Feed();
    TFeedProblems problems;
    EXPECT_EQ(ListRoutes(source, options, problems).Day, whole.Day);
}

INSTANTIATE_TEST_SUITE_P(
    Import, Day,
    testing::Values(
        TDayCase{"TodayWhenItRunsItsUsualService", [](TTestFeed&) {}, "2027-01-13", "2027-01-13", "2027-01-01"},
        TDayCase{"TheFirstDayOfTheUsualServiceWithoutToday", [](TTestFeed&) {}, nullptr, "2027-01-01", "2027-01-01"},
        TDayCase{"TheFirstDayOfTheUsualServiceWhenTodayIsPast", [](TTestFeed&) {}, "2031-05-05", "2027-01-01",
                 "2027-01-01"},
        // New Year's Eve's extra trips make it the busiest day, not a usual one.
        TDayCase{"NotAHolidayWithExtraService",
                 [](TTestFeed& feed) {
                     feed.Replace("calendar.txt", "service_id,monday,tuesday,wednesday,thursday,friday,saturday,"
                                                  "sunday,start_date,end_date\nW,1,1,1,1,1,1,1,20261201,20270131\n");
                     Dates(feed, "N,20261231,1\n");
                     AddTrips(feed, "N", 4);
                 },
                 "2026-12-31", "2026-12-01", "2026-12-31"},
        // A stray date years before makes the span start then, and runs the
        // most trips; today, in the span, runs nothing.
        TDayCase{"NotTheStartOfASpanLongBeforeTheService",
                 [](TTestFeed& feed) {
                     Dates(feed, "X,20060102,1\n");
                     AddTrips(feed, "X", 5);
                 },
                 "2026-06-01", "2027-01-01", "2006-01-02"},
        // Every day its own service_id, the same trips: the same service.
        TDayCase{"TodayWhenEachDayHasItsOwnServiceId",
                 [](TTestFeed& feed) {
                     feed.Without("calendar.txt");
                     std::string dates = "W,20270101,1\n";
                     for (int day = 1; day <= 31; ++day) {
                         const std::string date = "202701" + std::string(day < 10 ? "0" : "") + std::to_string(day);
                         dates += "D" + date + "," + date + ",1\n";
                         AddTrips(feed, "D" + date, day == 13 ? 6 : 2);
                     }
                     Dates(feed, dates);
                 },
                 "2027-01-20", "2027-01-20", "2027-01-13"},
        // Weekdays run more trips than weekends, whose own service is usual
        // on a Saturday.
        TDayCase{"TodayOnASaturdayRunsTheSaturdayService",
                 [](TTestFeed& feed) {
                     feed.Replace("calendar.txt", "service_id,monday,tuesday,wednesday,thursday,friday,saturday,"
                                                  "sunday,start_date,end_date\nW,1,1,1,1,1,0,0,20270101,20270131\n"
                                                  "E,0,0,0,0,0,1,1,20270101,20270131\n");
                     AddTrips(feed, "E", 1);
                 },
                 "2027-01-16", "2027-01-16", "2027-01-01"},
        TDayCase{"AWeekdayWithoutToday",
                 [](TTestFeed& feed) {
                     feed.Replace("calendar.txt", "service_id,monday,tuesday,wednesday,thursday,friday,saturday,"
                                                  "sunday,start_date,end_date\nW,1,1,1,1,1,0,0,20270101,20270131\n"
                                                  "E,0,0,0,0,0,1,1,20270101,20270131\n");
                     AddTrips(feed, "E", 5);
                 },
                 nullptr, "2027-01-01", "2027-01-02"},
        // Mondays all year outnumber a fortnight of every day.
        TDayCase{"TheServiceOfTheMostDaysThoughOnOneWeekday",
                 [](TTestFeed& feed) {
                     feed.Replace("calendar.txt", "service_id,monday,tuesday,wednesday,thursday,friday,saturday,"
                                                  "sunday,start_date,end_date\nW,1,1,1,1,1,1,1,20270101,20270114\n"
                                                  "M,1,0,0,0,0,0,0,20270101,20271231\n");
                     AddTrips(feed, "M", 2);
                 },
                 nullptr, "2027-01-18", "2027-01-04"},
        // Today's weekday runs less over the weeks around it: a day changed
        // by calendar_dates.txt is not usual, though the same service runs
        // on other days.
        TDayCase{"NotADayWhoseServiceIsChanged",
                 [](TTestFeed& feed) {
                     Dates(feed, "W,20270113,2\nS,20270113,1\n");
                     AddTrips(feed, "S", 1);
                 },
                 "2027-01-13", "2027-01-01", "2027-01-01"}),
    [](const testing::TestParamInfo<TDayCase>& info) { return std::string(info.param.Name); });

TEST(Day, ARouteChoiceRefusedListsTheDayThatListWouldCount)
{
    TTestFeed feed = January();
    Dates(feed, "N,20270101,1\n");
    AddTrips(feed, "N", 4);
    TImportOptions options;
    options.WholeDay = true;
    options.Today = ParseIsoDate("2027-01-13");
    TMemoryFeed source = feed.Feed();
    TFeedProblems problems;
    const std::optional<int> listed = ListRoutes(source, options, problems).Day;
    EXPECT_EQ(IsoDate(listed.value_or(0)), "2027-01-13");
    options.Routes = {"Z"};
    const TFeedImport import = feed.Import(options);
    ASSERT_TRUE(import.RouteList);
    EXPECT_EQ(import.RouteList->Day, listed);
    options.Date = ParseIsoDate("2027-01-20");
    EXPECT_EQ(IsoDate(feed.Import(options).RouteList->Day.value_or(0)), "2027-01-20");
}

}  // namespace

}  // namespace Mivel
