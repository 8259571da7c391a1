// Cost of one tick's drawing with all 19 trains running, next to a full
// repaint of the frame as a paint event does it, and their ratio.

#include "MapFrame.h"
#include "Simulation.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct RunningLine {
    TSimulation sim;
    TMapFrame frame;
    int copies = 0;
    TScreen screen{[this](const TRect&) { ++copies; }, [](const TReadouts& readouts) {
                       benchmark::DoNotOptimize(readouts.Edit3.data());
                   }};

    RunningLine()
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
    }
};

// The trains stay where they are: redrawing them in place costs what a
// moving tick's drawing costs (two restores, a label, a dot, two copies each).
void BM_DrawRamesWith19Trains(benchmark::State& state)
{
    RunningLine line;
    line.copies = 0;
    for (auto _ : state)
        DrawRames(line.frame, line.sim, line.screen);
    state.counters["copies/tick"] = benchmark::Counter(line.copies, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawRamesWith19Trains);

void BM_FullRepaint(benchmark::State& state)
{
    RunningLine line;
    QImage screen(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(0, 0, line.frame.FrameBitmap);
    }
    benchmark::DoNotOptimize(screen.constBits());
}
BENCHMARK(BM_FullRepaint);

// Prints as usual and keeps each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the mean stands for them all.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void printRatio() const
    {
        const auto draw = seconds_.find("BM_DrawRamesWith19Trains");
        const auto repaint = seconds_.find("BM_FullRepaint");
        if (draw != seconds_.end() && repaint != seconds_.end())
            std::printf("One tick's drawing costs %.3f of a full repaint.\n", draw->second / repaint->second);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QGuiApplication app(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
