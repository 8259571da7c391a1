#pragma once

#include "line/LineFile.h"
#include "tools/trace/TraceOptions.h"

#include <QImage>
#include <QSaveFile>

#include <string>

namespace Mivel {

class TTrafficModel;

// --chart: the time–distance chart of the whole run, tick 0 to --ticks, of
// one line, drawn as the window draws it once the run is over.
class TTraceChart {
public:
    explicit TTraceChart(const TTraceOptions& options);

    // Opens the output, so that a name that cannot be written fails before
    // the run.
    bool Open();
    // Runs the city line, or line `line` of `file` over `map`, from its
    // start as the trace runs it, then writes the chart. False, with the
    // error, when the chart cannot be written.
    bool RunCityLine();
    bool RunLineFile(const TLineFile& file, const QImage& map, int line);

    const std::string& Error() const { return Message; }

private:
    // Runs `model` from its start through the options' ticks, "Sens"
    // pressed where they ask, sampling line `line`; then writes the chart.
    bool Run(TTrafficModel& model, int line);
    bool Fail(const std::string& reason);

    const TTraceOptions& Options;
    QSaveFile File;
    std::string Message;
};

}  // namespace Mivel
