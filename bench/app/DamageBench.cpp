// Cost of turning a timer event's damaged rectangles into the region to
// repaint: one tick's 38 at x1, and 64 ticks' at the fastest speed; and one
// tick's 1,980 of the largest line file, at scale 1 and at 0.3.

#include "app/layout/DamageMerging.h"

#include "bench/support/LargeLineFile.h"
#include "bench/support/OffscreenBenchmarks.h"

#include "display/CityFrame.h"
#include "display/MapFrame.h"
#include "sim/Simulation.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace Mivel {

namespace {

// What `ticks` ticks of the 19 running trains send to the screen.
std::vector<QRect> DamageOf(int ticks)
{
    TSimulation sim;
    TMapFrame frame = StartCityFrame();
    std::vector<TTrainMark> marks;
    sim.NRame = 1;
    BuildLine(sim.Line);
    InitRames(sim);
    InitRects(frame, sim);
    QImage map(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
    map.fill(Qt::gray);
    SetMap(frame, map);
    std::vector<QRect> damage;
    const TScreen screen{[&](const TRect& r) { damage.emplace_back(r.Left, r.Top, r.Width(), r.Height()); }, {}};
    const auto tick = [&] {
        AdvanceTick(sim);
        MarkCityTrains(sim, marks);
        DrawRames(frame, marks, screen);
    };
    while (sim.NRame < TrainTableSize)
        tick();
    damage.clear();
    for (int i = 0; i < ticks; ++i)
        tick();
    return damage;
}

// Merges the damage as the window does, with the rectangles in and out.
void MeasureMerging(benchmark::State& state, const std::vector<QRect>& damage)
{
    int rectangles = 0;
    for (auto _ : state) {
        const QRegion region = MergeDamage(damage);
        rectangles = region.rectCount();
        benchmark::DoNotOptimize(region);
    }
    state.counters["in"] = static_cast<double>(damage.size());
    state.counters["out"] = rectangles;
}

void MergeCityDamage(benchmark::State& state)
{
    MeasureMerging(state, DamageOf(static_cast<int>(state.range(0))));
}
BENCHMARK(MergeCityDamage)->Arg(1)->Arg(64)->Unit(benchmark::kMicrosecond);

void MergeLineFileDamage(benchmark::State& state)
{
    TLargeLineFileRun run(static_cast<double>(state.range(0)) / 100);
    std::vector<QRect> damage;
    const TScreen screen{[&](const TRect& r) { damage.emplace_back(r.Left, r.Top, r.Width(), r.Height()); }, {}};
    AdvanceLineFileTick(run.Sim);
    run.Draw(screen);
    MeasureMerging(state, damage);
}
BENCHMARK(MergeLineFileDamage)->Arg(100)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    return Mivel::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
