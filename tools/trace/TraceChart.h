#pragma once

#include "display/chart/ChartGeometry.h"
#include "tools/trace/TraceOptions.h"
#include "traffic/ChartRecorder.h"

#include <QSaveFile>

#include <optional>
#include <string>

namespace Mivel {

class TTrafficModel;

// --chart: the time–distance chart of the whole run, tick 0 to --ticks, of
// one line, drawn as the window draws it once the run is over.
class TTraceChart {
public:
    // Charts line `line` of what runs.
    TTraceChart(const TTraceOptions& options, int line);

    // Opens the output, so that a name that cannot be written fails before
    // the run.
    bool Open();
    // Where the trains of `model` stand after each tick of its run from
    // the start.
    void Observe(const TTrafficModel& model);
    // Draws the chart of the ticks observed, up to the one `model` shows,
    // and writes it; false, with the error, when it cannot be written.
    bool Write(const TTrafficModel& model);

    const std::string& Error() const { return Message; }

private:
    bool Fail(const std::string& reason);

    const TTraceOptions& Options;
    const int Line;
    QSaveFile File;
    std::optional<TChartRecorder> Recorder;  // from the first tick
    TChartGeometry Geometry;
    std::string Message;
};

}  // namespace Mivel
