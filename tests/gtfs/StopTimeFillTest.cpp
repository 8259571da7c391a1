/*
 * Checks how FillStopTimes gives times to stops a feed leaves without any and spreads stops that
 * share one. Fill turns short triples of arrival, departure and distance into stop-time rows with
 * a matching list of distances. The two Text overloads write actual and expected times in one
 * form, so that a failure shows both trips whole. One test compares worked cases exactly; the
 * other makes random trips and checks only that the times stay in order and start where the trip
 * did.
 */
#include "gtfs/StopTimeFill.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Mivel {

namespace {

constexpr int M = 60;  // a minute, in seconds

struct TGiven {
    int Arrival = NoTime;
    int Departure = NoTime;
    // Counted from the start of the trip, not from the stop before, so it never falls from one
    // stop to the next.
    double Distance = 0;
};

std::optional<std::vector<TFilledStopTime>> Fill(const std::vector<TGiven>& given)
{
    std::vector<TStopTime> rows;
    std::vector<double> distances;
    for (const TGiven& stop : given) {
        // The second field is the row's index, since rows.size() is read before the push: 0, 1, 2
        // and so on.
        rows.push_back({0, static_cast<int>(rows.size()), 0, stop.Arrival, stop.Departure, 0});
        distances.push_back(stop.Distance);
    }
    return FillStopTimes(rows, distances);
}

std::string Text(const std::optional<std::vector<TFilledStopTime>>& times)
{
    // A refused trip becomes a word no list of times can equal, so it can be compared as text like
    // the rest.
    if (!times)
        return "none";
    std::string text;
    for (const TFilledStopTime& stop : *times)
        text += std::to_string(stop.Arrive) + "-" + std::to_string(stop.Depart) + " ";
    return text;
}

std::string Text(const std::vector<std::pair<int, int>>& times)
{
    std::string text;
    for (const auto& [arrive, depart] : times)
        text += std::to_string(arrive) + "-" + std::to_string(depart) + " ";
    return text;
}

TEST(StopTimeFill, FillsTheTimesAFeedLeavesOut)
{
    // With 0 s at distance 0 and 500 s at 5, stops at 1 and 4 get 100 and 400. Where several stops
    // share a time, that time gives way: from 0 s at distance 0 to 120 s at 6 is 20 s a unit, so
    // stops at 2, 3 and 5 get 40, 60 and 100. A dwell of 0 to 60 before such a run is cut to 0 to
    // 30, and the next stop, halfway to 120, gets 75.
    const struct {
        const char* Name;
        std::vector<TGiven> Given;
        // Empty where the trip must be refused as a whole: no time at either end, or a time before
        // an earlier one.
        std::optional<std::vector<std::pair<int, int>>> Filled;
    } cases[] = {
        {"times given are kept, dwells too",
         {{0, 30, 0}, {100, 160, 1}, {300, 300, 2}},
         {{{0, 30}, {100, 160}, {300, 300}}}},
        {"only an arrival or only a departure stands for both",
         {{NoTime, 0, 0}, {100, NoTime, 1}, {200, NoTime, 2}},
         {{{0, 0}, {100, 100}, {200, 200}}}},
        {"a stop without times is timed by distance",
         {{0, 0, 0}, {NoTime, NoTime, 1}, {NoTime, NoTime, 4}, {500, 560, 5}},
         {{{0, 0}, {100, 100}, {400, 400}, {500, 560}}}},
        {"stops at one place share the time equally",
         {{0, 0, 7}, {NoTime, NoTime, 7}, {NoTime, NoTime, 7}, {300, 300, 7}},
         {{{0, 0}, {100, 100}, {200, 200}, {300, 300}}}},
        {"rounded to whole seconds, still in order",
         {{0, 0, 0}, {NoTime, NoTime, 1}, {NoTime, NoTime, 2}, {100, 100, 3}},
         {{{0, 0}, {33, 33}, {67, 67}, {100, 100}}}},
        {"a run at one minute spreads between the times around it",
         {{0, 0, 0}, {M, M, 1}, {M, M, 2}, {3 * M, 3 * M, 3}},
         {{{0, 0}, {M, M}, {2 * M, 2 * M}, {3 * M, 3 * M}}}},
        {"a run spreads by distance, untimed stops in it too",
         {{0, 0, 0}, {M, M, 2}, {NoTime, NoTime, 3}, {M, M, 5}, {2 * M, 2 * M, 6}},
         {{{0, 0}, {40, 40}, {60, 60}, {100, 100}, {120, 120}}}},
        {"a run that starts the trip keeps the first time",
         {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {90, 90, 3}},
         {{{0, 0}, {30, 30}, {60, 60}, {90, 90}}}},
        {"a run that ends the trip spreads back over the gap before",
         {{0, 0, 0}, {90, 90, 1}, {90, 90, 2}, {90, 90, 3}},
         {{{0, 0}, {30, 30}, {60, 60}, {90, 90}}}},
        {"a dwell before a run gives it half of itself",
         {{0, 60, 0}, {60, 60, 1}, {120, 120, 2}},
         {{{0, 30}, {75, 75}, {120, 120}}}},
        {"a dwell after a run gives it half of itself",
         {{0, 0, 0}, {M, M, 1}, {M, 3 * M, 2}, {4 * M, 4 * M, 3}},
         {{{0, 0}, {60, 60}, {120, 180}, {240, 240}}}},
        {"runs one after the other spread over them all",
         {{0, 0, 0}, {0, 0, 1}, {M, M, 2}, {M, M, 3}, {2 * M, 2 * M, 4}},
         {{{0, 0}, {30, 30}, {60, 60}, {90, 90}, {120, 120}}}},
        {"a trip all at one time is left so",
         {{M, M, 0}, {M, M, 1}, {M, M, 2}},
         {{{M, M}, {M, M}, {M, M}}}},
        {"no time at the first stop",
         {{NoTime, NoTime, 0}, {M, M, 1}, {2 * M, 2 * M, 2}},
         std::nullopt},
        {"no time at the last stop",
         {{0, 0, 0}, {M, M, 1}, {NoTime, NoTime, 2}},
         std::nullopt},
        {"a time that goes back",
         {{0, 0, 0}, {2 * M, 2 * M, 1}, {M, M, 2}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<std::vector<TFilledStopTime>> filled = Fill(c.Given);
        if (!c.Filled)
            EXPECT_EQ(Text(filled), "none");
        else
            EXPECT_EQ(Text(filled), Text(*c.Filled));
    }
}

// Whatever the feed gives, within what it may give, the times come out in
// the order a line file needs, from the trip's first time.
TEST(StopTimeFill, TimesComeOutInOrderForAnyFeed)
{
    // The fixed seed makes the same trips on every run, so a failure can be repeated.
    std::mt19937 random(31);
    for (int trip = 0; trip < 2000; ++trip) {
        // From 2 to 13 stops, so trips with no stop between their ends come up too.
        const int stops = 2 + static_cast<int>(random() % 12);
        std::vector<TGiven> given;
        int time = static_cast<int>(random() % 1000);
        double distance = 0;
        for (int k = 0; k < stops; ++k) {
            TGiven stop;
            distance += static_cast<double>(random() % 3) * 0.7;  // repeats too
            stop.Distance = distance;
            time += static_cast<int>(random() % 3) * M;  // a third of the stops at the time before
            const int dwell = static_cast<int>(random() % 2) * M;
            switch (random() % 4) {
            case 0:
                // Only a stop between the ends may go untimed. The first and last fall through to
                // the timed case, because a trip without a time at either end is refused and the
                // assertion below would fail.
                if (k > 0 && k + 1 < stops)
                    break;  // no times
                [[fallthrough]];
            case 1:
                stop.Arrival = time;
                stop.Departure = time + dwell;
                time += dwell;
                break;
            case 2:
                stop.Arrival = time;
                break;
            default:
                stop.Departure = time;
            }
            given.push_back(stop);
        }
        const std::optional<std::vector<TFilledStopTime>> filled = Fill(given);
        // Ends the test on a refused trip, before the result is dereferenced.
        ASSERT_TRUE(filled);
        ASSERT_EQ(filled->size(), given.size());
        // Starting from the first arrival lets the loop treat the first stop like the others.
        int before = filled->front().Arrive;
        for (std::size_t k = 0; k < filled->size(); ++k) {
            const TFilledStopTime& stop = (*filled)[k];
            SCOPED_TRACE(Text(filled));
            // Equal times are allowed, since a trip given wholly at one time is left so.
            EXPECT_GE(stop.Arrive, before);
            EXPECT_LE(stop.Arrive, stop.Depart);
            before = stop.Depart;
        }
        // A dwell at the first stop may be shortened at its end, but its arrival holds; with only
        // a departure given, that stands for the arrival.
        EXPECT_EQ(filled->front().Arrive, given.front().Arrival != NoTime ? given.front().Arrival
                                                                          : given.front().Departure);
    }
}

}  // namespace

}  // namespace Mivel
