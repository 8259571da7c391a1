/*
 * Runs the city line's trains in fixed ticks: count, launch, assign segments, move. InitRames
 * reads the line's first vertex and leaves NRame and TickCounter as they are.
 */
#include "sim/Simulation.h"

#include "sim/Kinematics.h"

#include <algorithm>

namespace Mivel {

void InitRames(TSimulation& sim)
{
    const TVertex& start = sim.Line.Vertices[0];
    for (int i = 1; i <= TrainTableSize; ++i) {
        TRame& train = sim.Rames[i];
        train.Seg = 1;
        train.Dir = 1;
        train.X = start.X;
        train.Y = start.Y + 1;
        train.Active = false;
    }
}

void LaunchRame(TSimulation& sim)
{
    // The tick is counted before this test, so train 1 starts at tick 90 and train 19 at tick
    // 1710; NRame is then 20, which ends the launches.
    if (sim.TickCounter % LaunchPeriod == 0 && sim.NRame < TrainTableSize) {
        sim.Rames[sim.NRame].Active = true;
        ++sim.NRame;
    }
}

void AdvanceTick(TSimulation& sim)
{
    ++sim.TickCounter;
    LaunchRame(sim);
    AssignSegments(sim);
    MoveRames(sim);
}

void ReverseCityTrains(TSimulation& sim)
{
    for (int i = 1; i <= sim.NRame; ++i)
        sim.Rames[i].Dir = static_cast<std::int8_t>(-sim.Rames[i].Dir);
}

std::vector<int> RunningCityTrains(const TSimulation& sim)
{
    std::vector<int> running;
    const int last = std::min<int>(sim.NRame, TrainTableSize);
    for (int i = 1; i <= last; ++i)
        if (sim.Rames[i].Active)
            running.push_back(i);
    return running;
}

}  // namespace Mivel
