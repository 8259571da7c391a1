#pragma once

#include "MapFrame.h"
#include "Simulation.h"
#include "TraceOptions.h"

#include <QImage>

#include <cstdint>
#include <functional>

// The line run headless from its start as the window runs it: "Sens"
// pressed where the options ask, every tick drawn when there is a map.
// A GIF runs it twice, so the run is its own object.
class TraceLine {
public:
    // A null `map` draws nothing.
    TraceLine(const TraceOptions& options, const QImage& map);
    TraceLine(const TraceLine&) = delete;
    TraceLine& operator=(const TraceLine&) = delete;

    // Runs the options' ticks, calling `afterTick` after each with the
    // tick's number (from 1); stops, returning false, when it returns false.
    bool run(const std::function<bool(std::uint64_t tick)>& afterTick);

    const TSimulation& sim() const { return sim_; }
    const QImage& frame() const { return frame_.FrameBitmap; }
    long long beeps() const { return beeps_; }  // during the last tick

private:
    const TraceOptions& options_;
    TSimulation sim_;
    TMapFrame frame_;
    long long beeps_ = 0;
    bool drawing_;
};
