// What one frame of mivel-trace's --frames and --video costs, part by part,
// on the program's own map with all 19 trains running.

#include "display/MapLoader.h"
#include "display/MapLocation.h"
#include "tools/trace/PngEncoder.h"
#include "tools/trace/TraceOptions.h"
#include "tools/trace/TraceRun.h"
#include "traffic/CityTraffic.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Mivel {

namespace {

std::string MapPath;

// The city line as the tool runs it, drawing every tick.
std::unique_ptr<TTraceRun> CityRun(const TTraceOptions& options)
{
    return std::make_unique<TTraceRun>(
        options, [](std::function<void()> beep) { return std::make_unique<TCityTraffic>(MapPath, std::move(beep)); },
        true);
}

// The frame after `ticks` ticks.
QImage FrameAfter(std::uint32_t ticks)
{
    TTraceOptions options;
    options.Ticks = ticks;
    const std::unique_ptr<TTraceRun> run = CityRun(options);
    run->Run([](std::uint64_t) { return true; });
    return run->Frame();
}

// A tick and its drawing, as --every 1 pays for each frame.
void TickWithDrawing(benchmark::State& state)
{
    TTraceOptions options;
    options.Ticks = 2000;
    for (auto _ : state) {
        // Reading the map file is no part of the ticks.
        state.PauseTiming();
        const std::unique_ptr<TTraceRun> run = CityRun(options);
        state.ResumeTiming();
        run->Run([](std::uint64_t) { return true; });
        benchmark::DoNotOptimize(run->Frame().constBits());
    }
    state.SetItemsProcessed(state.iterations() * options.Ticks);
}
BENCHMARK(TickWithDrawing)->Unit(benchmark::kMillisecond);

void EncodePng(benchmark::State& state)
{
    const QImage frame = FrameAfter(1800);
    TPngEncoder encoder;
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = encoder.Encode(frame).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EncodePng)->Unit(benchmark::kMillisecond);

void EncodePngQtDefault(benchmark::State& state)
{
    const QImage frame = FrameAfter(1800);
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
BENCHMARK(EncodePngQtDefault)->Unit(benchmark::kMillisecond);

// What handing a frame on costs: the next tick's drawing copies the frame
// that a queue or the pipe still holds.
void FrameCopy(benchmark::State& state)
{
    const QImage frame = FrameAfter(1800);
    for (auto _ : state) {
        QImage copy = frame.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(FrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QGuiApplication app(argc, argv);
    MapPath = FindMapFile(QCoreApplication::applicationDirPath().toStdString());
    const TMapLoad map = LoadMapBitmap(MapPath);
    if (!map.Error.empty()) {
        std::fprintf(stderr, "frame_bench: %s\n", map.Error.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
