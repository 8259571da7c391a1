#include "sim/Simulation.h"

#include "sim/Kinematics.h"

#include <algorithm>

namespace Mivel {

void InitRames(TSimulation& sim)
{
    const TVertex& start = sim.Line.Vertices[0];
    for (int i = 1; i <= RameCount; ++i) {
        TRame& rame = sim.Rames[i];
        rame.Seg = 1;
        rame.Dir = 1;
        rame.X = start.X;
        rame.Y = start.Y + 1;
        rame.Active = false;
    }
}

void LaunchRame(TSimulation& sim)
{
    if (sim.TickCounter % LaunchPeriod == 0 && sim.NRame < RameCount) {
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

void ReverseRames(TSimulation& sim)
{
    for (int i = 1; i <= sim.NRame; ++i)
        sim.Rames[i].Dir = static_cast<std::int8_t>(-sim.Rames[i].Dir);
}

std::vector<int> RunningRames(const TSimulation& sim)
{
    std::vector<int> running;
    const int last = std::min<int>(sim.NRame, RameCount);
    for (int i = 1; i <= last; ++i)
        if (sim.Rames[i].Active)
            running.push_back(i);
    return running;
}

}  // namespace Mivel
