// The choice of the day on a feed whose services are given date by date,
// as many agencies give them: each of N services runs one weekday of a year
// by calendar_dates.txt, with a holiday removed, and each runs 20 trips of
// 50 routes. The typical day set against the busiest, the rule it stands
// beside.

#include "gtfs/Feed.h"
#include "gtfs/ServiceDays.h"
#include "gtfs/TypicalDay.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int Routes = 50;
constexpr int TripsAService = 20;
constexpr int FirstDay = 20819;  // 2027-01-01
constexpr int Days = 365;

Mivel::TFeed DateByDateFeed(int services)
{
    Mivel::TFeed feed;
    feed.Routes.resize(Routes);
    feed.FirstDay = FirstDay;
    feed.LastDay = FirstDay + Days - 1;
    for (int s = 0; s < services; ++s) {
        Mivel::TFeedService& service = feed.Services.emplace_back();
        for (int day = FirstDay + s % 7; day < FirstDay + Days; day += 7)
            if (day != FirstDay + 100)
                service.Added.push_back(day);
        for (int t = 0; t < TripsAService; ++t)
            feed.Trips.push_back({(s * TripsAService + t) % Routes, s, -1});
    }
    return feed;
}

enum class TRule { TodayUsual, TodayOutside, Busiest };

void Choose(benchmark::State& state, TRule rule)
{
    const Mivel::TFeed feed = DateByDateFeed(static_cast<int>(state.range(0)));
    const std::vector<bool> routes(Routes, true);
    for (auto _ : state) {
        const std::optional<int> day = rule == TRule::Busiest ? Mivel::BusiestDay(feed, routes)
                                       : Mivel::TypicalDay(feed, routes,
                                                           rule == TRule::TodayUsual ? FirstDay + 200 : FirstDay - 1);
        benchmark::DoNotOptimize(day);
    }
}

// Today in the span, on its usual service: the weeks around it alone are looked at.
void TypicalDayToday(benchmark::State& state)
{
    Choose(state, TRule::TodayUsual);
}

// Today outside the span: every day of it is weighed.
void TypicalDayOfTheSpan(benchmark::State& state)
{
    Choose(state, TRule::TodayOutside);
}

void BusiestDay(benchmark::State& state)
{
    Choose(state, TRule::Busiest);
}

BENCHMARK(TypicalDayToday)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(TypicalDayOfTheSpan)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BusiestDay)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
