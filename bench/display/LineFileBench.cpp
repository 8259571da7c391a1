// Cost of a line file's tick and of drawing it, for the largest file: 10
// lines of 99 trains (990 trains) over a 4,000 x 3,000 map, at scale 1 and
// at 0.3, about the scale that map is shown at in a window on a full-HD
// screen. Also what drawing the lines on the map costs at load, and a change
// of scale.

#include "bench/support/LargeLineFile.h"
#include "bench/support/OffscreenBenchmarks.h"
#include "display/LineMap.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace Mivel {

namespace {

// Benchmarks take the scale in hundredths.
double ScaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 100;
}

void LineFileTick(benchmark::State& state)
{
    TLargeLineFileRun run(1);
    for (auto _ : state) {
        AdvanceLineFileTick(run.Sim);
        benchmark::DoNotOptimize(run.Sim.Lines.data());
    }
}
BENCHMARK(LineFileTick)->Unit(benchmark::kMicrosecond);

// A tick's drawing after a tick: every train erased, drawn again and sent,
// with the panel's texts.
void DrawLineFileTrains(benchmark::State& state)
{
    TLargeLineFileRun run(ScaleOf(state));
    long long copies = 0;
    const TScreen screen{[&copies](const TRect&) { ++copies; },
                         [](const TReadouts& readouts) { benchmark::DoNotOptimize(readouts.Edit3.data()); }};
    for (auto _ : state) {
        state.PauseTiming();
        AdvanceLineFileTick(run.Sim);
        state.ResumeTiming();
        run.Draw(screen);
    }
    state.counters["copies/tick"] = benchmark::Counter(static_cast<double>(copies), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DrawLineFileTrains)->Arg(100)->Arg(30)->Unit(benchmark::kMicrosecond);

// What the window's timer pays each tick.
void LineFileTickAndDraw(benchmark::State& state)
{
    TLargeLineFileRun run(ScaleOf(state));
    long long copies = 0;
    const TScreen screen{[&copies](const TRect&) { ++copies; }, {}};
    for (auto _ : state) {
        AdvanceLineFileTick(run.Sim);
        run.Draw(screen);
    }
    benchmark::DoNotOptimize(copies);
}
BENCHMARK(LineFileTickAndDraw)->Arg(100)->Arg(30)->Unit(benchmark::kMicrosecond);

void LinesDrawnOnMap(benchmark::State& state)
{
    const TLineFile file = LargeLineFile();
    const QImage picture = LargeLineFileMap(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawLinesOnMap(picture, file));
}
BENCHMARK(LinesDrawnOnMap)->Unit(benchmark::kMillisecond);

// From scale 1 to another: the map resampled and the 990 trains redrawn,
// their labels rendered anew.
void LineFileScaleChange(benchmark::State& state)
{
    TLargeLineFileRun run(1);
    for (auto _ : state) {
        ScaleFrame(run.Frame, ScaleOf(state));
        state.PauseTiming();
        ScaleFrame(run.Frame, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(LineFileScaleChange)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    return Mivel::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
