#pragma once

#include "tools/trace/TraceOptions.h"
#include "traffic/TrafficModel.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

namespace Mivel {

// What runs, the city line or a line file, run headless from its start, or
// from the time of day the options name, as the window runs it: "Sens" pressed where the options ask, every tick drawn when
// frames are taken, else moved without drawing. A GIF runs it twice, so the
// run is its own object.
class TTraceRun {
public:
    // Makes the model, which sounds each beep through the function given.
    using TMakeModel = std::function<std::unique_ptr<TTrafficModel>(std::function<void()> beep)>;

    TTraceRun(const TTraceOptions& options, const TMakeModel& makeModel, bool drawing);
    TTraceRun(const TTraceRun&) = delete;
    TTraceRun& operator=(const TTraceRun&) = delete;

    // Runs the options' ticks, calling `afterTick` after each with the
    // tick's number (from 1); stops, returning false, when it returns false.
    bool Run(const std::function<bool(std::uint64_t tick)>& afterTick);

    const TTrafficModel& Model() const { return *Traffic; }
    const QImage& Frame() const { return Traffic->Frame(); }
    long long Beeps() const { return BeepCount; }  // during the last tick

private:
    const TTraceOptions& Options;
    long long BeepCount = 0;
    std::unique_ptr<TTrafficModel> Traffic;
    const bool Drawing;
};

}  // namespace Mivel
