// Cost of one tick's drawing with all 19 trains running, next to a full
// repaint of the frame as a paint event does it, and their ratio, at the
// design scale and at the scales of larger windows and denser screens; and
// what a change of scale costs.

#include "display/MapFrame.h"
#include "sim/Simulation.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace Mivel {

namespace {

struct RunningLine {
    TSimulation sim;
    TMapFrame frame;
    int copies = 0;
    TScreen screen{[this](const TRect&) { ++copies; }, [](const TReadouts& readouts) {
                       benchmark::DoNotOptimize(readouts.Edit3.data());
                   }};

    explicit RunningLine(double scale = 1)
    {
        sim.NRame = 1;
        BuildLine(sim.Line);
        InitRames(sim);
        InitRects(frame, sim);
        QImage map(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
        map.fill(QColor(230, 220, 200));
        SetMap(frame, map);
        while (sim.NRame < RameCount) {
            AdvanceTick(sim);
            DrawRames(frame, sim, screen);
        }
        SetFrameScale(frame, sim, scale);
    }
};

// Benchmarks take the scale in hundredths.
double ScaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 100;
}

// The trains stay where they are: redrawing them in place costs what a
// moving tick's drawing costs (two restores, a label, a dot, two copies each).
void BM_DrawRamesWith19Trains(benchmark::State& state)
{
    RunningLine line(ScaleOf(state));
    line.copies = 0;
    for (auto _ : state)
        DrawRames(line.frame, line.sim, line.screen);
    state.counters["copies/tick"] = benchmark::Counter(line.copies, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawRamesWith19Trains)->Arg(100)->Arg(200)->Arg(237);

void BM_FullRepaint(benchmark::State& state)
{
    RunningLine line(ScaleOf(state));
    const TRect area = ScaledOutward(PaintBoxArea, ScaleOf(state));
    QImage screen(area.Width(), area.Height(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(0, 0, line.frame.FrameBitmap);
    }
    benchmark::DoNotOptimize(screen.constBits());
}
BENCHMARK(BM_FullRepaint)->Arg(100)->Arg(200)->Arg(237);

// From the design scale to a larger one: the map resampled and the 19 trains
// redrawn on it.
void BM_ScaleChange(benchmark::State& state)
{
    RunningLine line;
    for (auto _ : state) {
        SetFrameScale(line.frame, line.sim, ScaleOf(state));
        state.PauseTiming();
        SetFrameScale(line.frame, line.sim, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScaleChange)->Arg(200)->Arg(237)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's time per iteration, by name and
// scale.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the mean stands for them all.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                seconds_[{run.run_name.function_name, run.run_name.args}] = run.GetAdjustedRealTime();
        }
    }

    void printRatios() const
    {
        for (const auto& [key, draw] : seconds_) {
            if (key.first != "BM_DrawRamesWith19Trains")
                continue;
            const auto repaint = seconds_.find({"BM_FullRepaint", key.second});
            if (repaint != seconds_.end())
                std::printf("At scale %.2f, one tick's drawing costs %.3f of a full repaint.\n",
                            std::stod(key.second) / 100, draw / repaint->second);
        }
    }

private:
    std::map<std::pair<std::string, std::string>, double> seconds_;
};

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QGuiApplication app(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
