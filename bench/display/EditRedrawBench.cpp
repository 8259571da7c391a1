// What the editor pays to bring the map up to date when one vertex moves, as
// each step of a drag does, on the largest line file (10 lines over a
// 4,000 x 3,000 map): at 0.3, about the scale the window opens that map at
// on a full-HD screen, and at 1. Drawing the whole map afresh, what a
// change of scale costs, is measured beside it.

#include "bench/support/LargeLineFile.h"
#include "bench/support/OffscreenBenchmarks.h"
#include "display/EditFrame.h"
#include "edit/FileEdits.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace Mivel {

namespace {

double ScaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 100;
}

TEditHandles HandlesOf(const TLineFile& file, std::size_t line, int selected)
{
    TEditHandles handles;
    handles.Vertices = file.Lines[line].Vertices;
    handles.Selected = selected;
    return handles;
}

// The map being edited drawn whole at `scale`, as the window first shows it.
struct TDrawnEdit {
    TMapFrame Frame;
    TEditMarks Marks;
};

TDrawnEdit DrawnWhole(const QImage& picture, double scale, const TLineFile& file, const TEditHandles& handles)
{
    TDrawnEdit drawn{StartEditFrame(picture), {}};
    ScaleFrame(drawn.Frame, scale);
    DrawEditMarks(drawn.Frame, drawn.Marks, file, handles);
    return drawn;
}

// A vertex in the middle of the map dragged a pixel at a time, back and
// forth: the line's middle vertex, a station, joins two segments that
// cross the whole map.
void EditRedrawAfterVertexMove(benchmark::State& state)
{
    const TLineFile file = LargeLineFile();
    const QImage picture = LargeLineFileMap(file);
    constexpr std::size_t Line = 4;
    constexpr int Vertex = 2;
    TDrawnEdit edit = DrawnWhole(picture, ScaleOf(state), file, HandlesOf(file, Line, Vertex));
    const TMapPoint start = file.Lines[Line].Vertices[Vertex];
    long long pixels = 0;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TMapPoint to{start.X + (step % 20 < 10 ? step % 10 : 10 - step % 10), start.Y + step % 7};
        const TLineFile moved = *MoveVertex(file, static_cast<int>(Line), Vertex, to);
        const TEditHandles handles = HandlesOf(moved, Line, Vertex);
        ++step;
        state.ResumeTiming();
        for (const TRect& rect : UpdateEditMarks(edit.Frame, edit.Marks, moved, handles))
            pixels += static_cast<long long>(rect.Width()) * rect.Height();
    }
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(EditRedrawAfterVertexMove)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

void EditFrameDrawnAfresh(benchmark::State& state)
{
    const TLineFile file = LargeLineFile();
    const QImage picture = LargeLineFileMap(file);
    const TEditHandles handles = HandlesOf(file, 4, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawnWhole(picture, ScaleOf(state), file, handles));
}
BENCHMARK(EditFrameDrawnAfresh)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    return Mivel::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
