#pragma once

#include "display/LineFileFrame.h"
#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"
#include "tools/trace/TraceOptions.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Mivel {

// A line file run headless from its start as the window will run it: "Sens"
// pressed where the options ask, every tick drawn when there is a map. A GIF
// runs it twice, so the run is its own object.
class TTraceLineFile {
public:
    // `map` is the file's map with its lines drawn; a null one draws nothing.
    TTraceLineFile(const TTraceOptions& options, const TLineFile& file, const QImage& map);
    TTraceLineFile(const TTraceLineFile&) = delete;
    TTraceLineFile& operator=(const TTraceLineFile&) = delete;

    // Runs the options' ticks, calling `afterTick` after each with the
    // tick's number (from 1); stops, returning false, when it returns false.
    bool Run(const std::function<bool(std::uint64_t tick)>& afterTick);

    const TLineFileSimulation& Sim() const { return Simulation; }
    const QImage& Frame() const { return LineFileFrame.FrameBitmap; }

private:
    const TTraceOptions& Options;
    TLineFileSimulation Simulation;
    TLineFileFrame LineFileFrame;
    bool Drawing;
};

// A train of a line file: its line's index in the file and its number.
struct TLineTrainIndex {
    std::size_t Line = 0;
    int Number = 0;
};

// The train `choice` names in `file`, or why there is none: a line the file
// lacks, or a number beyond the line's trains.
struct TLineTrainFind {
    std::optional<TLineTrainIndex> Train;
    std::string Error;
};
TLineTrainFind FindLineTrain(const TLineFile& file, const TLineTrainChoice& choice);

}  // namespace Mivel
