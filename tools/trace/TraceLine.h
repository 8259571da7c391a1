#pragma once

#include "display/MapFrame.h"
#include "sim/Simulation.h"
#include "tools/trace/TraceOptions.h"

#include <QImage>

#include <cstdint>
#include <functional>

namespace Mivel {

// The line run headless from its start as the window runs it: "Sens"
// pressed where the options ask, every tick drawn when there is a map.
// A GIF runs it twice, so the run is its own object.
class TTraceLine {
public:
    // A null `map` draws nothing.
    TTraceLine(const TTraceOptions& options, const QImage& map);
    TTraceLine(const TTraceLine&) = delete;
    TTraceLine& operator=(const TTraceLine&) = delete;

    // Runs the options' ticks, calling `afterTick` after each with the
    // tick's number (from 1); stops, returning false, when it returns false.
    bool Run(const std::function<bool(std::uint64_t tick)>& afterTick);

    const TSimulation& Sim() const { return Simulation; }
    const QImage& Frame() const { return MapFrame.FrameBitmap; }
    long long Beeps() const { return BeepCount; }  // during the last tick

private:
    const TTraceOptions& Options;
    TSimulation Simulation;
    TMapFrame MapFrame;
    long long BeepCount = 0;
    bool Drawing;
};

}  // namespace Mivel
