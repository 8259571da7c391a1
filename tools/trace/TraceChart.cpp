#include "tools/trace/TraceChart.h"

#include "display/chart/ChartPicture.h"
#include "display/PngFile.h"
#include "display/MapFrame.h"
#include "sim/Simulation.h"
#include "tools/trace/TraceTicks.h"
#include "traffic/ChartRecorder.h"
#include "traffic/CityTraffic.h"
#include "traffic/LineFileTraffic.h"
#include "traffic/TrafficModel.h"

namespace Mivel {

TTraceChart::TTraceChart(const TTraceOptions& options)
    : Options(options), File(QString::fromStdString(options.ChartPath))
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

bool TTraceChart::RunCityLine()
{
    // As the window starts it, without a map: nothing is drawn.
    TSimulation sim;
    TMapFrame frame;
    sim.NRame = 1;
    BuildLine(sim.Line);
    InitRames(sim);
    TCityTraffic model(sim, frame);
    return Run(model, 0);
}

bool TTraceChart::RunLineFile(const TLineFile& file, const QImage& map, int line)
{
    TLineFileTraffic model(file, map);
    return Run(model, line);
}

bool TTraceChart::Run(TTrafficModel& model, int line)
{
    TChartRecorder recorder(model);
    const TChartLine& chartLine = recorder.Line(line);
    const TChartGeometry geometry = WholeRunLayout(QSize(Options.ChartWidth, Options.ChartHeight), Options.Ticks,
                                                   1000.0 / model.TickInterval(), chartLine.Length);
    recorder.SetTicksPerColumn(geometry.TicksPerColumn);
    // Nobody sees the trains: they move and nothing is drawn of them.
    RunTraceTicks(
        Options, [&] { model.Reverse(); }, [&] { model.TickUnseen(); },
        [&](std::uint64_t) {
            recorder.Observe(model);
            return true;
        });

    const TChartScene scene{chartLine, recorder.Samples(line)};
    const bool written = Options.Chart == TChartFormat::Svg
                             ? WriteChartSvg(geometry, scene, File) && File.commit()
                             : WritePng(ChartPicture(geometry, scene), File);
    return written || Fail("cannot be written: " + File.errorString().toStdString());
}

}  // namespace Mivel
