#pragma once

#include "sim/Simulation.h"

#include <cstdint>

namespace Mivel {

// A simulation as the window creates it, counting beeps per tick.
struct SimFixture {
    TSimulation sim;
    int beeps = 0;

    SimFixture()
    {
        sim.Beep = [this] { ++beeps; };
        sim.NRame = 1;
        BuildLine(sim.Line);
        InitRames(sim);
    }

    // Runs ticks until the counter reaches `tick`; returns the beeps of the last.
    int runUntil(std::uint32_t tick)
    {
        while (sim.TickCounter < tick) {
            beeps = 0;
            AdvanceTick(sim);
        }
        return beeps;
    }

    const TRame& train(int i) const { return sim.Rames[i]; }
};

}  // namespace Mivel
