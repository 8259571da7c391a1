#include "display/LineFileFrame.h"

#include "display/FramePixels.h"
#include "display/LineFileReadouts.h"
#include "display/TrainMarks.h"
#include "sim/Numeric.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

// A dot's box is placed to a quarter of a frame pixel: finer steps would
// not show, and each step is a sprite of its own.
constexpr int SpriteSteps = 4;

// A premultiplied pixel over an opaque one.
QRgb PixelOver(QRgb source, QRgb target)
{
    const int alpha = qAlpha(source);
    if (alpha == 255)
        return source;
    if (alpha == 0)
        return target;
    const int rest = 255 - alpha;
    const auto mix = [rest](int s, int t) { return s + (t * rest + 127) / 255; };
    return qRgb(mix(qRed(source), qRed(target)), mix(qGreen(source), qGreen(target)),
                mix(qBlue(source), qBlue(target)));
}

// `sprite` over the frame with its top-left corner at (left, top), cut to `clip`.
void BlendSprite(QImage& to, const QImage& sprite, int left, int top, const TRect& clip)
{
    const TRect area = IntersectRect(Bounds(left, top, sprite.width(), sprite.height()), clip);
    for (int y = area.Top; y < area.Bottom; ++y) {
        auto* target = reinterpret_cast<QRgb*>(to.scanLine(y));
        const auto* source = reinterpret_cast<const QRgb*>(sprite.constScanLine(y - top));
        for (int x = area.Left; x < area.Right; ++x)
            target[x] = PixelOver(source[x - left], target[x]);
    }
}

const QImage& LabelCell(TLineMarks& marks, const TLineFileSimulation& sim, std::size_t line, int number,
                        double scale)
{
    QImage& cell = marks.LabelCells[static_cast<std::size_t>(number) - 1];
    if (cell.isNull())
        cell = RenderLabelCell(QString::fromStdString(TrainName(sim, sim.Lines[line], number)), scale);
    return cell;
}

// The frame pixels the label's cell covers where the label rectangle is.
TRect CellArea(TLineFileFrame& frame, const TLineFileSimulation& sim, std::size_t line, int number)
{
    TLineMarks& marks = frame.Lines[line];
    const TRect label = ScaledOutward(marks.Rects[static_cast<std::size_t>(number) - 1].Label, frame.FrameScale);
    const QImage& cell = LabelCell(marks, sim, line, number, frame.FrameScale);
    return IntersectRect(Bounds(label.Left, label.Top, cell.width(), cell.height()),
                         IntersectRect(label, ImageArea(frame.ScaledMap)));
}

// The label, then the dot over it, where the rectangles put them.
void DrawTrain(TLineFileFrame& frame, const TLineFileSimulation& sim, std::size_t line, int number)
{
    TLineMarks& marks = frame.Lines[line];
    TLineFileTrainRects& rects = marks.Rects[static_cast<std::size_t>(number) - 1];
    const double scale = frame.FrameScale;
    const TRect area = ImageArea(frame.FrameBitmap);

    const TRect label = ScaledOutward(rects.Label, scale);
    rects.Cell = CellArea(frame, sim, line, number);
    // Pixels are copied row by row rather than through a painter: a tick
    // draws thousands of small pieces, and a painter's set-up costs more.
    CopyPixels(frame.FrameBitmap, {rects.Cell.Left, rects.Cell.Top}, LabelCell(marks, sim, line, number, scale),
               Bounds(rects.Cell.Left - label.Left, rects.Cell.Top - label.Top, rects.Cell.Width(), rects.Cell.Height()));

    const double left = rects.Dot.Left * scale;
    const double top = rects.Dot.Top * scale;
    const int column = static_cast<int>(std::floor(left));
    const int row = static_cast<int>(std::floor(top));
    const int stepX = std::min(static_cast<int>((left - column) * SpriteSteps), SpriteSteps - 1);
    const int stepY = std::min(static_cast<int>((top - row) * SpriteSteps), SpriteSteps - 1);
    QImage& sprite = marks.DotSprites[static_cast<std::size_t>(stepX * SpriteSteps + stepY)];
    if (sprite.isNull())
        sprite = RenderDotSprite(QColor::fromRgb(marks.Colour), scale,
                                 QPointF(static_cast<double>(stepX) / SpriteSteps,
                                         static_cast<double>(stepY) / SpriteSteps));
    BlendSprite(frame.FrameBitmap, sprite, column, row, IntersectRect(ScaledOutward(rects.Dot, scale), area));
}

// Where the train is drawn from now on, by its place and direction.
void PlaceRame(TLineFileTrainRects& rects, const TLineService& service, const TLineTrain& train)
{
    const TMapPoint point = TrainPoint(service, train);
    const int rx = static_cast<int>(Round(point.X));
    const int ry = static_cast<int>(Round(point.Y));
    rects.Dot = TrainDotArea(rx, ry);
    rects.Label = TrainLabelArea(rx, ry, train.Dir);
}

// Only what was drawn is erased: the rest of the label rectangle is already
// the map's, or another train's drawing, which stays.
void Erase(TLineFileFrame& frame, const TRect& dot, const TRect& cell)
{
    RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, ScaledOutward(dot, frame.FrameScale));
    RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, cell);
}

void DrawRame(TLineFileFrame& frame, const TLineFileSimulation& sim, std::size_t line, int number,
              const TScreen& screen)
{
    const TLineService& service = sim.Lines[line];
    TLineFileTrainRects& rects = frame.Lines[line].Rects[static_cast<std::size_t>(number) - 1];
    const double scale = frame.FrameScale;
    const TRect area = ImageArea(frame.FrameBitmap);

    const TRect oldCell = rects.Cell;
    Erase(frame, rects.OldDot, oldCell);
    PlaceRame(rects, service, service.Trains[static_cast<std::size_t>(number) - 1]);
    DrawTrain(frame, sim, line, number);

    SendFramePixels(screen, UnionRect(oldCell, rects.Cell));
    SendFramePixels(screen, IntersectRect(ScaledOutward(UnionRect(rects.OldDot, rects.Dot), scale), area));
    rects.OldDot = rects.Dot;
}

// Every train undrawn, and nothing rendered for the frame's scale yet.
void ResetMarks(TLineMarks& marks, std::size_t trains)
{
    marks.LabelCells.assign(trains, QImage());
    marks.DotSprites.assign(static_cast<std::size_t>(SpriteSteps) * SpriteSteps, QImage());
}

}  // namespace

TLineFileFrame StartLineFileFrame(const TLineFile& file, const QImage& map)
{
    TLineFileFrame frame;
    // One opaque format for every image makes each copy between them a plain
    // pixel copy.
    frame.MapBitmap = map.convertToFormat(QImage::Format_RGB32);
    frame.ScaledMap = frame.MapBitmap;
    frame.FrameBitmap = frame.ScaledMap;
    for (const TFileLine& line : file.Lines) {
        TLineMarks& marks = frame.Lines.emplace_back();
        marks.Colour = 0xff000000u | line.Colour;
        marks.Rects.resize(static_cast<std::size_t>(line.Trains));
        ResetMarks(marks, marks.Rects.size());
    }
    return frame;
}

void SetLineFileFrameScale(TLineFileFrame& frame, const TLineFileSimulation& sim, double scale)
{
    if (scale == frame.FrameScale)
        return;
    frame.FrameScale = scale;
    frame.ScaledMap = Resampled(frame.MapBitmap, scale);
    frame.FrameBitmap = frame.ScaledMap;
    // Every train drawn afresh where it is: nothing is left behind.
    frame.Behind = false;
    for (std::size_t line = 0; line < frame.Lines.size(); ++line) {
        TLineMarks& marks = frame.Lines[line];
        ResetMarks(marks, marks.Rects.size());
        for (std::size_t i = 0; i < marks.Rects.size(); ++i) {
            if (!marks.Rects[i].Dot.IsEmpty()) {
                marks.Rects[i].OldDot = marks.Rects[i].Dot;
                DrawTrain(frame, sim, line, static_cast<int>(i) + 1);
            }
        }
    }
}

void DrawLineFileRames(TLineFileFrame& frame, const TLineFileSimulation& sim, const TScreen& screen)
{
    CatchUpLineFileFrame(frame, sim);
    for (std::size_t line = 0; line < sim.Lines.size(); ++line)
        for (int number = 1; number <= sim.Lines[line].Launched; ++number)
            DrawRame(frame, sim, line, number, screen);
    if (screen.ShowReadouts)
        screen.ShowReadouts(FormLineFileReadouts(sim));
}

void PlaceLineFileRamesUnseen(TLineFileFrame& frame, const TLineFileSimulation& sim)
{
    for (std::size_t line = 0; line < sim.Lines.size(); ++line) {
        const TLineService& service = sim.Lines[line];
        for (int number = 1; number <= service.Launched; ++number) {
            TLineFileTrainRects& rects = frame.Lines[line].Rects[static_cast<std::size_t>(number) - 1];
            rects.OldDot = rects.Dot;
            rects.OldCell = rects.Cell;
            PlaceRame(rects, service, service.Trains[static_cast<std::size_t>(number) - 1]);
            rects.Cell = CellArea(frame, sim, line, number);
        }
    }
    frame.Behind = true;
}

void CatchUpLineFileFrame(TLineFileFrame& frame, const TLineFileSimulation& sim)
{
    if (!frame.Behind)
        return;
    frame.Behind = false;
    frame.FrameBitmap = frame.ScaledMap.copy();
    for (std::size_t line = 0; line < sim.Lines.size(); ++line) {
        for (int number = 1; number <= sim.Lines[line].Launched; ++number) {
            TLineFileTrainRects& rects = frame.Lines[line].Rects[static_cast<std::size_t>(number) - 1];
            Erase(frame, rects.OldDot, rects.OldCell);
            DrawTrain(frame, sim, line, number);
            rects.OldDot = rects.Dot;
        }
    }
}

}  // namespace Mivel
