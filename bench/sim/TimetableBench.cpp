// A day of a large network's timetables: what it costs to check them and
// build their index, to stand every train in service at the busiest hour,
// tick after tick, and to jump across the day; and the memory they take.
// The argument is the trips a line, on 20 lines.

#include "bench/sim/DayOfTrips.h"
#include "sim/LineFileSimulation.h"
#include "sim/Timetable.h"
#include "linefile/TimetableCheck.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace Mivel {

namespace {

constexpr int Lines = 20;

// Resident memory now, in MiB.
double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    }
    return 0;
}

struct TDay {
    TLineFile File;
    TLineFileSimulation Sim;
    double FileMiB = 0;  // what the model took
    double SimMiB = 0;   // what the simulation took beside it
};

// Each size made once, as later benchmarks of it need it.
const TDay& Day(int tripsPerLine)
{
    static std::map<int, std::unique_ptr<TDay>> days;
    std::unique_ptr<TDay>& day = days[tripsPerLine];
    if (!day) {
        day = std::make_unique<TDay>();
        const double before = ResidentMiB();
        day->File = DayOfTrips(Lines, tripsPerLine);
        const double made = ResidentMiB();
        day->Sim = StartLineFileSimulation(day->File);
        day->FileMiB = made - before;
        day->SimMiB = ResidentMiB() - made;
        if (!CheckTimetables(day->File).empty()) {
            std::fputs("the day made is refused\n", stderr);
            std::abort();
        }
    }
    return *day;
}

std::int64_t TrainsShown(const TLineFileSimulation& sim)
{
    std::int64_t shown = 0;
    for (std::size_t line = 0; line < sim.Lines.size(); ++line) {
        const std::vector<TServiceTrain> trains = TrainsInService(sim, line);
        benchmark::DoNotOptimize(trains.data());
        shown += static_cast<std::int64_t>(trains.size());
    }
    return shown;
}

void CheckTheDay(benchmark::State& state)
{
    const TDay& day = Day(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckTimetables(day.File));
}

void StartTheDay(benchmark::State& state)
{
    const TDay& day = Day(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(StartLineFileSimulation(day.File));
    state.counters["model_MiB"] = day.FileMiB;
    state.counters["sim_MiB"] = day.SimMiB;
    state.counters["resident_MiB"] = ResidentMiB();
}

void IndexOneLine(benchmark::State& state)
{
    const TTimetable& timetable = Day(static_cast<int>(state.range(0))).Sim.Lines[0].Timetable;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildTripIndex(timetable.Index.Spans));
}

// A tick and every train in service placed, as a frame at x1 asks.
void TickAtTheBusiestHour(benchmark::State& state)
{
    TLineFileSimulation sim = Day(static_cast<int>(state.range(0))).Sim;
    JumpLineFileSimulation(sim, TickOfTime(sim.Clock, BusiestTime));
    std::int64_t shown = 0;
    for (auto _ : state) {
        AdvanceLineFileTick(sim);
        shown = TrainsShown(sim);
    }
    state.counters["in_service"] = static_cast<double>(shown);
}

// From early morning to late evening and back, every train placed each time.
void JumpAcrossTheDay(benchmark::State& state)
{
    TLineFileSimulation sim = Day(static_cast<int>(state.range(0))).Sim;
    const std::int64_t ticks[] = {TickOfTime(sim.Clock, 5 * 3600 + 30 * 60), TickOfTime(sim.Clock, 23 * 3600)};
    std::size_t next = 0;
    for (auto _ : state) {
        JumpLineFileSimulation(sim, ticks[next]);
        benchmark::DoNotOptimize(TrainsShown(sim));
        next = 1 - next;
    }
}

// The same jump from the day's start with one headway line of 19 trains
// beside the trips, which runs through every tick in between.
void JumpAcrossTheDayBesideAHeadwayLine(benchmark::State& state)
{
    TLineFile file = Day(static_cast<int>(state.range(0))).File;
    TFileLine headway = file.Lines.front();
    headway.Trips.clear();
    headway.Code.assign(1, 'H');
    file.Lines.push_back(headway);
    for (auto _ : state) {
        state.PauseTiming();
        TLineFileSimulation sim = StartLineFileSimulation(file);
        state.ResumeTiming();
        JumpLineFileSimulation(sim, TickOfTime(sim.Clock, 23 * 3600));
        benchmark::DoNotOptimize(TrainsShown(sim));
    }
}

// 100,000 trips in all, then 100,000 on each line.
BENCHMARK(CheckTheDay)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(StartTheDay)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IndexOneLine)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TickAtTheBusiestHour)->Arg(5000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(JumpAcrossTheDay)->Arg(5000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(JumpAcrossTheDayBesideAHeadwayLine)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

}  // namespace Mivel

BENCHMARK_MAIN();
