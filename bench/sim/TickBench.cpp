// Cost of the simulation steps of one tick with all 19 trains running.

#include "sim/Simulation.h"

#include <benchmark/benchmark.h>

namespace Mivel {

namespace {

void TickWith19Trains(benchmark::State& state)
{
    TSimulation sim;
    long long beeps = 0;
    sim.Beep = [&beeps] { ++beeps; };
    BuildLine(sim.Line);
    InitRames(sim);
    while (sim.NRame < TrainTableSize)
        AdvanceTick(sim);
    for (auto _ : state) {
        AdvanceTick(sim);
        benchmark::DoNotOptimize(sim.Rames);
    }
    benchmark::DoNotOptimize(beeps);
}
BENCHMARK(TickWith19Trains);

}  // namespace

}  // namespace Mivel

BENCHMARK_MAIN();
