#include "display/MapFrame.h"

#include "display/FramePixels.h"
#include "display/TrainMarks.h"
#include "sim/Numeric.h"

#include <QString>

#include <algorithm>
#include <array>

namespace Mivel {

namespace {

// A train's label, rendered once per train number and scale, since shaping
// the text costs more than the rest of a train's drawing.
const QImage& LabelCell(int number, double scale)
{
    struct Cell {
        double scale = 0;
        QImage image;
    };
    static std::array<Cell, RameCount + 1> cells;
    Cell& cell = cells[number];
    if (cell.scale != scale) {
        cell.image = RenderLabelCell(QStringLiteral("Rame") + QString::number(number), scale);
        cell.scale = scale;
    }
    return cell.image;
}

// The label's cell with its top-left corner at the label's, cut to the label;
// `label` is in frame pixels.
void DrawLabel(QImage& frame, const TRect& label, const QImage& cell)
{
    CopyPixels(frame, {label.Left, label.Top}, cell, Bounds(0, 0, label.Width(), label.Height()));
}

// The label, then the dot over it, at the frame's scale.
void DrawTrain(TMapFrame& frame, int i)
{
    const double scale = frame.FrameScale;
    DrawLabel(frame.FrameBitmap, ScaledOutward(frame.LabelRect[i], scale), LabelCell(i, scale));
    DrawDotPicture(frame.FrameBitmap, frame.Dots.At(frame.DotRect[i], scale));
}

int LastRame(const TSimulation& sim)
{
    return std::min<int>(sim.NRame, RameCount);
}

void SendToScreen(const TScreen& screen, const TRect& area, double scale)
{
    SendFramePixels(screen, IntersectRect(ScaledOutward(area, scale), ScaledOutward(PaintBoxArea, scale)));
}

bool HasBitmaps(const TMapFrame& frame)
{
    return !frame.MapBitmap.isNull() && !frame.FrameBitmap.isNull();
}

// Where the tick puts train i's areas; the old ones are where it was drawn.
void PlaceRame(TMapFrame& frame, const TRame& rame, int i)
{
    const int rx = static_cast<int>(Round(rame.X));
    const int ry = static_cast<int>(Round(rame.Y));
    frame.DotRect[i] = TrainDotArea(rx, ry);
    frame.LabelRect[i] = TrainLabelArea(rx, ry, rame.Dir);
}

// Where train i is drawn now is what the next tick erases.
void MarkDrawn(TMapFrame& frame, int i)
{
    frame.OldDotRect[i] = frame.DotRect[i];
    frame.OldLabelRect[i] = frame.LabelRect[i];
}

// Erases train i where the old areas put it and draws it where the new ones do.
void RedrawRame(TMapFrame& frame, int i)
{
    const double scale = frame.FrameScale;
    RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, ScaledOutward(frame.OldDotRect[i], scale));
    RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, ScaledOutward(frame.OldLabelRect[i], scale));
    DrawTrain(frame, i);
}

void DrawRame(TMapFrame& frame, const TRame& rame, int i, const TScreen& screen)
{
    PlaceRame(frame, rame, i);
    RedrawRame(frame, i);

    const double scale = frame.FrameScale;
    const TRect dotUnion = UnionRect(frame.OldDotRect[i], frame.DotRect[i]);
    const TRect labelUnion = UnionRect(frame.OldLabelRect[i], frame.LabelRect[i]);
    SendToScreen(screen, labelUnion, scale);
    SendToScreen(screen, dotUnion, scale);

    MarkDrawn(frame, i);
}

}  // namespace

void SendFramePixels(const TScreen& screen, const TRect& pixels)
{
    if (!pixels.IsEmpty() && screen.CopyToScreen)
        screen.CopyToScreen(pixels);
}

void InitRects(TMapFrame& frame, const TSimulation& sim)
{
    for (int i = 1; i <= RameCount; ++i) {
        const int rx = static_cast<int>(Round(sim.Rames[i].X));
        const int ry = static_cast<int>(Round(sim.Rames[i].Y));
        frame.DotRect[i] = frame.OldDotRect[i] = Bounds(rx, ry, 3, 3);
        frame.LabelRect[i] = frame.OldLabelRect[i] = Bounds(rx - 40, ry - 17, LabelWidth, LabelHeight);
    }
}

void SetMap(TMapFrame& frame, const QImage& map)
{
    // The map is an opaque background; one opaque format for all images
    // also makes every copy between them a plain pixel copy.
    frame.MapBitmap = map.format() == QImage::Format_RGB32 ? map : map.convertToFormat(QImage::Format_RGB32);
    frame.ScaledMap = Resampled(frame.MapBitmap, frame.FrameScale);
    frame.FrameBitmap = frame.ScaledMap;
}

void SetFrameScale(TMapFrame& frame, const TSimulation& sim, double scale)
{
    if (scale == frame.FrameScale)
        return;
    frame.FrameScale = scale;
    if (frame.MapBitmap.isNull())
        return;
    frame.ScaledMap = Resampled(frame.MapBitmap, scale);
    frame.FrameBitmap = frame.ScaledMap;
    // Every train is drawn afresh where it is: a frame left behind has
    // nothing left to catch up.
    frame.Behind = false;
    for (int i = 1; i <= LastRame(sim); ++i) {
        if (sim.Rames[i].Active) {
            MarkDrawn(frame, i);
            DrawTrain(frame, i);
        }
    }
}

void ReleaseBitmaps(TMapFrame& frame)
{
    frame.MapBitmap = QImage();
    frame.ScaledMap = QImage();
    frame.FrameBitmap = QImage();
}

void DrawRames(TMapFrame& frame, const TSimulation& sim, const TScreen& screen)
{
    CatchUpFrame(frame, sim);
    if (HasBitmaps(frame)) {
        for (int i = 1; i <= LastRame(sim); ++i) {
            if (sim.Rames[i].Active)
                DrawRame(frame, sim.Rames[i], i, screen);
        }
    }
    if (screen.ShowReadouts)
        screen.ShowReadouts(FormReadouts(sim));
}

void PlaceRamesUnseen(TMapFrame& frame, const TSimulation& sim)
{
    if (!HasBitmaps(frame))
        return;
    for (int i = 1; i <= LastRame(sim); ++i) {
        if (sim.Rames[i].Active) {
            MarkDrawn(frame, i);
            PlaceRame(frame, sim.Rames[i], i);
        }
    }
    frame.Behind = true;
}

void CatchUpFrame(TMapFrame& frame, const TSimulation& sim)
{
    if (!frame.Behind)
        return;
    frame.Behind = false;
    if (!HasBitmaps(frame))
        return;
    frame.FrameBitmap = frame.ScaledMap.copy();
    for (int i = 1; i <= LastRame(sim); ++i) {
        if (sim.Rames[i].Active) {
            RedrawRame(frame, i);
            MarkDrawn(frame, i);
        }
    }
}

}  // namespace Mivel
