/*
 * Records where the trains stand through a run and draws one line's chart as a PNG or SVG picture.
 * Open comes before the run, Observe follows each tick, and Write comes last. Write uses the
 * recorder that the first Observe makes, so at least one Observe must precede it.
 */
#include "tools/trace/TraceChart.h"

#include "display/chart/ChartPicture.h"
#include "display/PngFile.h"
#include "traffic/TrafficModel.h"

namespace Mivel {

// The options are kept by reference and must outlive the chart.
TTraceChart::TTraceChart(const TTraceOptions& options, int line)
    : Options(options), Line(line), File(QString::fromStdString(options.ChartPath))
{
}

bool TTraceChart::Fail(const std::string& reason)
{
    Message = "chart \"" + Options.ChartPath + "\": " + reason;
    return false;
}

bool TTraceChart::Open()
{
    return File.open(QIODevice::WriteOnly) || Fail(File.errorString().toStdString());
}

void TTraceChart::Observe(const TTrafficModel& model)
{
    // The layout needs the line's length and clock, which come from a model, so it waits for the
    // first call and then stays fixed for the run.
    if (!Recorder) {
        Recorder.emplace(model);
        Geometry = WholeRunLayout(QSize(Options.ChartWidth, Options.ChartHeight), Options.Ticks,
                                  1000.0 / model.TickInterval(), Recorder->Line(Line).Length,
                                  ChartClockAtTickZero(model), Recorder->HasComing(model, Line));
        Recorder->SetTicksPerColumn(model, Geometry.TicksPerColumn);
    }
    Recorder->Observe(model);
}

bool TTraceChart::Write(const TTrafficModel& model)
{
    Recorder->CatchUp(model);
    // What is to come, as the window's chart shows it right of now.
    std::optional<TChartSamples> coming;
    if (Recorder->HasComing(model, Line))
        coming.emplace(Recorder->Coming(model, Line, Geometry.AheadColumns + 1));
    // The scene only points at `coming`, which must therefore live until the drawing is done.
    const TChartScene scene{Recorder->Line(Line), Recorder->Samples(Line), -1, coming ? &*coming : nullptr};
    const bool written = Options.Chart == TChartFormat::Svg ? WriteChartSvg(Geometry, scene, File) && File.commit()
                                                            : WritePng(ChartPicture(Geometry, scene), File);
    return written || Fail("cannot be written: " + File.errorString().toStdString());
}

}  // namespace Mivel
