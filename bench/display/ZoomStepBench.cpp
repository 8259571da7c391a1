// What one zoom step costs the window on the largest line file, 10 lines of
// 99 trains over a 4,000 x 3,000 map, every train out, fitted to a full-HD
// window (0.3): the part of the map in view resampled, the lines drawn
// again over it and every train in view redrawn, from each zoom to the
// next step in, about the middle; and a move of the view by 40 pixels,
// as a drag makes one.

#include "bench/support/LargeLineFile.h"
#include "bench/support/OffscreenBenchmarks.h"
#include "display/FrameView.h"
#include "display/LineMap.h"
#include "traffic/LineFileTraffic.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace Mivel {

namespace {

constexpr double FitScale = 0.3;

std::unique_ptr<TLineFileTraffic> AllOut()
{
    static const TLineFile File = LargeLineFile();
    static const QImage Picture = LargeLineFileMap(File);
    auto model = std::make_unique<TLineFileTraffic>(File, DrawLinesOnMap(Picture, File), Picture);
    model->SetFrameScale(FitScale);
    // Long enough for the last of 99 trains a line to have left.
    for (int i = 0; i < 9000; ++i)
        model->Tick({});
    return model;
}

TFrameView AboutTheMiddle(const TLineFileTraffic& model, double zoom)
{
    const QSize frame = FrameSize({FitScale, 1, {}}, model.MapSize());
    return ZoomedAbout({FitScale, 1, {}}, zoom, QPointF(frame.width() / 2.0, frame.height() / 2.0), model.MapSize());
}

// state.range(0): the zoom stepped from, in hundredths.
void ZoomStep(benchmark::State& state)
{
    const std::unique_ptr<TLineFileTraffic> model = AllOut();
    const double from = static_cast<double>(state.range(0)) / 100;
    const TFrameView before = AboutTheMiddle(*model, from);
    const TFrameView after = AboutTheMiddle(*model, from * std::exp2(1.0 / 3));
    for (auto _ : state) {
        state.PauseTiming();
        model->SetFrameView(before);
        state.ResumeTiming();
        model->SetFrameView(after);
        benchmark::DoNotOptimize(model->Frame().constBits());
    }
}
BENCHMARK(ZoomStep)->Arg(100)->Arg(200)->Arg(400)->Arg(635)->Unit(benchmark::kMillisecond);

void PanStep(benchmark::State& state)
{
    const std::unique_ptr<TLineFileTraffic> model = AllOut();
    const TFrameView at = AboutTheMiddle(*model, static_cast<double>(state.range(0)) / 100);
    TFrameView moved = at;
    moved.Origin += QPoint(40, 40);
    bool there = false;
    for (auto _ : state) {
        model->SetFrameView((there = !there) ? moved : at);
        benchmark::DoNotOptimize(model->Frame().constBits());
    }
}
BENCHMARK(PanStep)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    return Mivel::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
