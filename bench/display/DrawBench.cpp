// Cost of one tick's drawing with all 19 trains running, next to a full
// repaint of the frame as a paint event does it, and their ratio, at the
// design scale and at the scales of larger windows and denser screens; and
// what a change of scale costs.

#include "display/CityFrame.h"
#include "display/MapFrame.h"
#include "display/Readouts.h"
#include "sim/Simulation.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Mivel {

namespace {

// The city line's simulation and frame, kept apart as its model does not
// keep them, so that the drawing can be measured without the move.
struct TRunningLine {
    TSimulation Sim;
    TMapFrame Frame = StartCityFrame();
    std::vector<TTrainMark> Marks;
    int Copies = 0;
    TScreen Screen{[this](const TRect&) { ++Copies; }, [](const TReadouts& readouts) {
                       benchmark::DoNotOptimize(readouts.Edit3.data());
                   }};

    explicit TRunningLine(double scale = 1)
    {
        Sim.NRame = 1;
        BuildLine(Sim.Line);
        InitRames(Sim);
        InitRects(Frame, Sim);
        QImage map(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
        map.fill(QColor(230, 220, 200));
        SetMap(Frame, map);
        while (Sim.NRame < TrainTableSize) {
            AdvanceTick(Sim);
            Draw();
        }
        ScaleFrame(Frame, scale);
    }

    // A tick's drawing step as the model's tick takes it: the trains drawn
    // where they stand, then the panel's texts.
    void Draw()
    {
        MarkCityTrains(Sim, Marks);
        DrawRames(Frame, Marks, Screen);
        Screen.ShowReadouts(FormReadouts(Sim));
    }
};

// Benchmarks take the scale in hundredths.
double ScaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 100;
}

// The trains stay where they are: redrawing them in place costs what a
// moving tick's drawing costs (two restores, a label, a dot, two copies each).
void DrawTrainsWith19Trains(benchmark::State& state)
{
    TRunningLine line(ScaleOf(state));
    line.Copies = 0;
    for (auto _ : state)
        line.Draw();
    state.counters["copies/tick"] = benchmark::Counter(line.Copies, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DrawTrainsWith19Trains)->Arg(100)->Arg(200)->Arg(237);

void FullRepaint(benchmark::State& state)
{
    TRunningLine line(ScaleOf(state));
    const TRect area = ScaledOutward(PaintBoxArea, ScaleOf(state));
    QImage screen(area.Width(), area.Height(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(0, 0, line.Frame.FrameBitmap);
    }
    benchmark::DoNotOptimize(screen.constBits());
}
BENCHMARK(FullRepaint)->Arg(100)->Arg(200)->Arg(237);

// From the design scale to a larger one: the map resampled and the 19 trains
// redrawn on it.
void ScaleChange(benchmark::State& state)
{
    TRunningLine line;
    for (auto _ : state) {
        ScaleFrame(line.Frame, ScaleOf(state));
        state.PauseTiming();
        ScaleFrame(line.Frame, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(ScaleChange)->Arg(200)->Arg(237)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's time per iteration, by name and
// scale.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the mean stands for them all.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                Seconds[{run.run_name.function_name, run.run_name.args}] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const
    {
        for (const auto& [key, draw] : Seconds) {
            if (key.first != "DrawTrainsWith19Trains")
                continue;
            const auto repaint = Seconds.find({"FullRepaint", key.second});
            if (repaint != Seconds.end())
                std::printf("At scale %.2f, one tick's drawing costs %.3f of a full repaint.\n",
                            std::stod(key.second) / 100, draw / repaint->second);
        }
    }

private:
    std::map<std::pair<std::string, std::string>, double> Seconds;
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
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
