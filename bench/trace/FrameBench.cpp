// What one frame of mivel-trace's --frames and --video costs, part by part,
// on the program's own map with all 19 trains running.

#include "display/MapLoader.h"
#include "display/MapLocation.h"
#include "tools/trace/PngEncoder.h"
#include "tools/trace/TraceLine.h"
#include "tools/trace/TraceOptions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace Mivel {

namespace {

QImage Map;

// The frame after `ticks` ticks.
QImage frameAfter(std::uint32_t ticks)
{
    TTraceOptions options;
    options.Ticks = ticks;
    TTraceLine line(options, Map);
    line.Run([](std::uint64_t) { return true; });
    return line.Frame();
}

// A tick and its drawing, as --every 1 pays for each frame.
void BM_TickWithDrawing(benchmark::State& state)
{
    TTraceOptions options;
    options.Ticks = 2000;
    for (auto _ : state) {
        TTraceLine line(options, Map);
        line.Run([](std::uint64_t) { return true; });
        benchmark::DoNotOptimize(line.Frame().constBits());
    }
    state.SetItemsProcessed(state.iterations() * options.Ticks);
}
BENCHMARK(BM_TickWithDrawing)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state)
{
    const QImage frame = frameAfter(1800);
    TPngEncoder encoder;
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = encoder.Encode(frame).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

void BM_EncodePngQtDefault(benchmark::State& state)
{
    const QImage frame = frameAfter(1800);
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "PNG");
        bytes = png.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePngQtDefault)->Unit(benchmark::kMillisecond);

// What handing a frame on costs: the next tick's drawing copies the frame
// that a queue or the pipe still holds.
void BM_FrameCopy(benchmark::State& state)
{
    const QImage frame = frameAfter(1800);
    for (auto _ : state) {
        QImage copy = frame.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QGuiApplication app(argc, argv);
    const TMapLoad map = LoadMapBitmap(FindMapFile(QCoreApplication::applicationDirPath().toStdString()));
    if (!map.Error.empty()) {
        std::fprintf(stderr, "frame_bench: %s\n", map.Error.c_str());
        return 1;
    }
    Map = map.Image;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
