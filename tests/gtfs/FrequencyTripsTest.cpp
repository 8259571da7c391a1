/*
 * Checks the way from entries of frequencies.txt to departures in two halves. The first gives
 * FrequencyStarts entries made by hand and compares the starts; the second reads a feed in memory
 * and looks at which entries ReadFrequencies keeps and what it tells of the others.
 */
#include "gtfs/FeedReader.h"
#include "gtfs/FrequencyTrips.h"
#include "gtfs/TimetableReader.h"
#include "tests/gtfs/TestFeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mivel {

namespace {

constexpr int H = 3600;

TEST(FrequencyTrips, StartOneEveryHeadwayBeforeTheEnd)
{
    // An entry is its start, end, headway and whether its times are exact; that last flag changes
    // no start. From 0 to 100 by 30 gives 0, 30, 60 and 90, as 120 is past the end. With the
    // longest headway, 3600 + 2147483647 does not fit an int, so the step after the first start
    // must not overflow.
    const struct {
        const char* Name;
        std::vector<TFrequency> Entries;
        std::vector<int> Starts;
    } cases[] = {
        {"the end is not a departure", {{8 * H, 9 * H, 1800, true}}, {8 * H, 8 * H + 1800}},
        {"nor a headway kept", {{8 * H, 9 * H, 1800, false}}, {8 * H, 8 * H + 1800}},
        {"the last one short of the end", {{0, 100, 30, true}}, {0, 30, 60, 90}},
        {"a headway longer than the entry", {{8 * H, 8 * H + 60, 9000, false}}, {8 * H}},
        {"entries in any order, merged in time order",
         {{9 * H, 10 * H, 1800, false}, {8 * H, 9 * H, 1200, false}},
         {8 * H, 8 * H + 1200, 8 * H + 2400, 9 * H, 9 * H + 1800}},
        {"entries that overlap give a departure once",
         {{8 * H, 9 * H, 1200, true}, {8 * H, 9 * H, 1800, true}},
         {8 * H, 8 * H + 1200, 8 * H + 1800, 8 * H + 2400}},
        {"past midnight", {{25 * H, 26 * H, 1800, true}}, {25 * H, 25 * H + 1800}},
        {"a headway as long as an int can be", {{H, 2 * H, 2147483647, true}}, {H}},
        {"no entries", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FrequencyStarts(c.Entries), c.Starts);
    }
}

TEST(FrequencyTrips, ReadsWhetherTheTimesAreExact)
{
    TTestFeed test;
    test.Route("R", "A", "Nord – Sud").StopsInLine(2);
    test.TimedTrip("R", "t0", {"S1", "S2"}, 8 * H);
    test.Replace("frequencies.txt", "trip_id,start_time,end_time,headway_secs,exact_times\n"
                                    "t0,08:00:00,09:00:00,600,1\n"
                                    "t0,09:00:00,10:00:00,600,0\n"
                                    "t0,10:00:00,11:00:00,600,\n"
                                    "t0,11:00:00,12:00:00,600,2\n"
                                    "t0,12:00:00,13:00:00,600,yes\n");
    TMemoryFeed source = test.Feed();
    TFeedProblems problems;
    const TFeed feed = ReadFeedBase(source, problems);
    const std::vector<std::vector<TFrequency>> read = ReadFrequencies(source, feed, {true}, problems);
    // Stops the test here if the list is not of one trip, as read[0] is used next.
    ASSERT_EQ(read.size(), 1u);
    std::vector<bool> exact;
    for (const TFrequency& entry : read[0])
        exact.push_back(entry.ExactTimes);
    EXPECT_EQ(exact, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Messages(problems),
              (std::vector<std::string>{
                  "frequencies.txt:5: exact_times \"2\" is not a whole number from 0 to 1.",
                  "frequencies.txt:6: exact_times \"yes\" is not a whole number from 0 to 1."}));
}

}  // namespace

}  // namespace Mivel
