// What the window's timer pays at the busiest hour of a large network's
// day, every train of every line running to its timetable: 20 lines of
// 5,000 trips of 20 stops over a 4,000 x 3,000 map, at scale 1 and at 0.3
// (a full-HD window), one tick a timer event (x1) and 1,024 (x1024), as the
// window's timer runs them. Besides the mean, each reports its p99 per
// event and the trains drawn. Also what building the model and jumping
// across the day cost.

#include "bench/sim/DayOfTrips.h"
#include "bench/support/OffscreenBenchmarks.h"
#include "traffic/LineFileTraffic.h"
#include "traffic/Traffic.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace Mivel {

namespace {

constexpr int Lines = 20;
constexpr int TripsPerLine = 5000;

const TLineFile& Day()
{
    static const TLineFile Made = DayOfTrips(Lines, TripsPerLine);
    return Made;
}

std::unique_ptr<TLineFileTraffic> BusiestHour(double scale)
{
    QImage map(Day().MapWidth, Day().MapHeight, QImage::Format_RGB32);
    map.fill(Qt::lightGray);
    auto model = std::make_unique<TLineFileTraffic>(Day(), map);
    model->SetFrameScale(scale);
    model->JumpToTime(std::int64_t{BusiestTime} * 100);
    return model;
}

void ReportPercentile(benchmark::State& state, std::vector<double>& events, const TTrafficModel& model)
{
    std::sort(events.begin(), events.end());
    if (!events.empty())
        state.counters["p99_ms"] = events[events.size() * 99 / 100];
    state.counters["trains"] = static_cast<double>(model.RunningTrains().size());
}

// One timer event of the window at `ticks` ticks an event: the ticks run,
// the frame drawn and the changed rectangles sent, the panel's texts made.
void TimetabledEvent(benchmark::State& state)
{
    TTraffic traffic(BusiestHour(static_cast<double>(state.range(1)) / 100), nullptr);
    const int ticks = static_cast<int>(state.range(0));
    long long copies = 0;
    const TScreen screen{[&copies](const TRect&) { ++copies; },
                         [](const TReadouts& readouts) { benchmark::DoNotOptimize(readouts.Edit3.data()); }};
    std::vector<double> events;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        traffic.Advance(ticks, screen);
        benchmark::DoNotOptimize(traffic.Trains()->Readouts().Edit3.data());
        events.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ReportPercentile(state, events, *traffic.Trains());
    state.counters["copies/event"] = benchmark::Counter(static_cast<double>(copies), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TimetabledEvent)->Args({1, 100})->Args({1, 30})->Args({1024, 100})->Args({1024, 30})->Unit(benchmark::kMillisecond);

// Opening the day's model: its timetables, index, frame and names.
void TimetabledModelBuilt(benchmark::State& state)
{
    const QImage map(Day().MapWidth, Day().MapHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        TLineFileTraffic model(Day(), map);
        benchmark::DoNotOptimize(model.TrainCount());
    }
}
BENCHMARK(TimetabledModelBuilt)->Unit(benchmark::kMillisecond);

// From 05:00 to the busiest hour and back, the frame redrawn each time.
void TimetabledJumpAcrossTheDay(benchmark::State& state)
{
    const std::unique_ptr<TLineFileTraffic> model = BusiestHour(0.3);
    bool early = true;
    for (auto _ : state) {
        model->JumpToTime(std::int64_t{early ? 5 * 3600 : BusiestTime} * 100);
        early = !early;
    }
}
BENCHMARK(TimetabledJumpAcrossTheDay)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    return Mivel::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
