#include "MapFrame.h"

#include "Numeric.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

constexpr int LabelWidth = 45;
constexpr int LabelHeight = 15;
// 10 pixels gives DejaVu Sans a cell 11 pixels high, and keeps the longest
// label, Rame19, inside its 45-pixel rectangle (11 pixels would not).
constexpr int LabelPixelSize = 10;

TRect ImageArea(const QImage& image)
{
    return Bounds(0, 0, image.width(), image.height());
}

// A train's label as TextOut leaves it: the text in black on an opaque white
// cell of its advance and the font's height, both enlarged by `scale`, the
// text drawn at that size rather than blown up. Rendered once per train number
// and scale, since shaping the text costs more than the rest of a train's
// drawing.
const QImage& LabelCell(int number, double scale)
{
    struct Cell {
        double scale = 0;
        QImage image;
    };
    static std::array<Cell, RameCount + 1> cells;
    Cell& cell = cells[number];
    if (cell.scale != scale) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(LabelPixelSize);
        const QFontMetrics metrics(font);
        const QString text = QStringLiteral("Rame") + QString::number(number);
        const TRect area = ScaledOutward(Bounds(0, 0, metrics.horizontalAdvance(text), metrics.height()), scale);
        cell.image = QImage(area.Width(), area.Height(), QImage::Format_RGB32);
        cell.image.fill(Qt::white);
        QPainter painter(&cell.image);
        if (scale != 1)
            painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, metrics.ascent()), text);
        cell.scale = scale;
    }
    return cell.image;
}

// Copies `area` of `from`, clipped to it, to `to` at `at`, clipped to `to`:
// every image here is opaque RGB32, so a copy is a plain copy of the pixels.
void CopyPixels(QImage& to, QPoint at, const QImage& from, const TRect& area)
{
    const TRect source = IntersectRect(area, ImageArea(from));
    const TRect target =
        IntersectRect(Bounds(at.x() + source.Left - area.Left, at.y() + source.Top - area.Top, source.Width(),
                             source.Height()),
                      ImageArea(to));
    if (target.IsEmpty())
        return;
    const qsizetype toStride = to.bytesPerLine();
    const qsizetype fromStride = from.bytesPerLine();
    uchar* toRow = to.bits() + target.Top * toStride + std::size_t(target.Left) * 4;
    const uchar* fromRow = from.constBits() + (target.Top - at.y() + area.Top) * fromStride
                           + std::size_t(target.Left - at.x() + area.Left) * 4;
    for (int y = target.Top; y < target.Bottom; ++y, toRow += toStride, fromRow += fromStride)
        std::memcpy(toRow, fromRow, std::size_t(target.Width()) * 4);
}

// Puts the clean map back over `area` of the frame.
void RestoreFromMap(TMapFrame& frame, const TRect& area)
{
    CopyPixels(frame.FrameBitmap, {area.Left, area.Top}, frame.ScaledMap, area);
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

QImage Resampled(const QImage& map, double scale)
{
    if (scale == 1)
        return map;
    const TRect area = ScaledOutward(ImageArea(map), scale);
    return map.scaled(area.Width(), area.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void SendToScreen(const TScreen& screen, const TRect& area, double scale)
{
    const TRect visible = IntersectRect(ScaledOutward(area, scale), ScaledOutward(PaintBoxArea, scale));
    if (!visible.IsEmpty() && screen.CopyToScreen)
        screen.CopyToScreen(visible);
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
    frame.DotRect[i] = Bounds(rx - 3, ry - 3, 6, 6);
    frame.LabelRect[i] = rame.Dir == 1 ? Bounds(rx + 5, ry + 5, LabelWidth, LabelHeight)
                                       : Bounds(rx - 40, ry - 17, LabelWidth, LabelHeight);
}

// Erases train i where the old areas put it and draws it where the new ones do.
void RedrawRame(TMapFrame& frame, int i)
{
    const double scale = frame.FrameScale;
    RestoreFromMap(frame, ScaledOutward(frame.OldDotRect[i], scale));
    RestoreFromMap(frame, ScaledOutward(frame.OldLabelRect[i], scale));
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

    frame.OldDotRect[i] = frame.DotRect[i];
    frame.OldLabelRect[i] = frame.LabelRect[i];
}

}  // namespace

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
            frame.OldDotRect[i] = frame.DotRect[i];
            frame.OldLabelRect[i] = frame.LabelRect[i];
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
            frame.OldDotRect[i] = frame.DotRect[i];
            frame.OldLabelRect[i] = frame.LabelRect[i];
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
            frame.OldDotRect[i] = frame.DotRect[i];
            frame.OldLabelRect[i] = frame.LabelRect[i];
        }
    }
}
