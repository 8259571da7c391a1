#include "MapFrame.h"

#include "Numeric.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>

namespace {

constexpr int LabelWidth = 45;
constexpr int LabelHeight = 15;
// 10 pixels gives DejaVu Sans a cell 11 pixels high, and keeps the longest
// label, Rame19, inside its 45-pixel rectangle (11 pixels would not).
constexpr int LabelPixelSize = 10;

QRect toQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

TRect imageArea(const QImage& image)
{
    return Bounds(0, 0, image.width(), image.height());
}

// A train's label as TextOut leaves it: the text in black on an opaque white
// cell of its advance and the font's height, both enlarged by `scale`, the
// text drawn at that size rather than blown up. Rendered once per train number
// and scale, since shaping the text costs more than the rest of a train's
// drawing.
const QImage& labelCell(int number, double scale)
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

// Puts the clean map back over `area` of the frame.
void restoreFromMap(QPainter& painter, const QImage& map, const TRect& area)
{
    const TRect inside = IntersectRect(area, imageArea(map));
    if (!inside.IsEmpty())
        painter.drawImage(toQRect(inside), map, toQRect(inside));
}

// The label's cell with its top-left corner at the label's, cut to the label;
// `label` is in frame pixels.
void drawLabel(QPainter& painter, const TRect& label, const QImage& cell)
{
    const TRect visible = IntersectRect(Bounds(label.Left, label.Top, cell.width(), cell.height()), label);
    if (!visible.IsEmpty())
        painter.drawImage(toQRect(visible), cell, toQRect(visible).translated(-label.Left, -label.Top));
}

// A one-pixel pen covers one pixel beyond the rectangle it outlines, so the
// outlined rectangle is one pixel smaller than the dot's box. Scaled, the ring
// is as much wider: a black disc filling the box, then a white one inside
// (filling two discs costs a fraction of stroking one). The clip keeps their
// smoothed edges inside the dot's frame pixels.
void drawDot(QPainter& painter, const TRect& dot, double scale)
{
    if (scale == 1) {
        painter.drawEllipse(QRect(dot.Left, dot.Top, dot.Width() - 1, dot.Height() - 1));
        return;
    }
    painter.setClipRect(toQRect(ScaledOutward(dot, scale)));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(dot.Left * scale, dot.Top * scale, dot.Width() * scale, dot.Height() * scale));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF((dot.Left + 1) * scale, (dot.Top + 1) * scale, (dot.Width() - 2) * scale,
                               (dot.Height() - 2) * scale));
    painter.setClipping(false);
}

// The label, then the dot over it, at the frame's scale.
void drawTrain(QPainter& painter, const TMapFrame& frame, int i)
{
    const double scale = frame.FrameScale;
    drawLabel(painter, ScaledOutward(frame.LabelRect[i], scale), labelCell(i, scale));
    drawDot(painter, frame.DotRect[i], scale);
}

// The dot is a crisp black ring on white, pixel for pixel, at scale 1; at
// other scales it is drawn as filled discs, smoothed.
void preparePainter(QPainter& painter, double scale)
{
    if (scale == 1) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setRenderHint(QPainter::Antialiasing, scale != 1);
}

int lastRame(const TSimulation& sim)
{
    return std::min<int>(sim.NRame, RameCount);
}

QImage resampled(const QImage& map, double scale)
{
    if (scale == 1)
        return map;
    const TRect area = ScaledOutward(imageArea(map), scale);
    return map.scaled(area.Width(), area.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void copyToScreen(const TScreen& screen, const TRect& area, double scale)
{
    const TRect visible = IntersectRect(ScaledOutward(area, scale), ScaledOutward(PaintBoxArea, scale));
    if (!visible.IsEmpty() && screen.CopyToScreen)
        screen.CopyToScreen(visible);
}

void drawRame(QPainter& painter, TMapFrame& frame, const TRame& rame, int i, const TScreen& screen)
{
    const int rx = static_cast<int>(Round(rame.X));
    const int ry = static_cast<int>(Round(rame.Y));
    const double scale = frame.FrameScale;

    restoreFromMap(painter, frame.ScaledMap, ScaledOutward(frame.OldDotRect[i], scale));
    restoreFromMap(painter, frame.ScaledMap, ScaledOutward(frame.OldLabelRect[i], scale));

    frame.DotRect[i] = Bounds(rx - 3, ry - 3, 6, 6);
    frame.LabelRect[i] = rame.Dir == 1 ? Bounds(rx + 5, ry + 5, LabelWidth, LabelHeight)
                                       : Bounds(rx - 40, ry - 17, LabelWidth, LabelHeight);
    drawTrain(painter, frame, i);

    const TRect dotUnion = UnionRect(frame.OldDotRect[i], frame.DotRect[i]);
    const TRect labelUnion = UnionRect(frame.OldLabelRect[i], frame.LabelRect[i]);
    copyToScreen(screen, labelUnion, scale);
    copyToScreen(screen, dotUnion, scale);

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
    frame.ScaledMap = resampled(frame.MapBitmap, frame.FrameScale);
    frame.FrameBitmap = frame.ScaledMap;
}

void SetFrameScale(TMapFrame& frame, const TSimulation& sim, double scale)
{
    if (scale == frame.FrameScale)
        return;
    frame.FrameScale = scale;
    if (frame.MapBitmap.isNull())
        return;
    frame.ScaledMap = resampled(frame.MapBitmap, scale);
    frame.FrameBitmap = frame.ScaledMap;
    QPainter painter(&frame.FrameBitmap);
    preparePainter(painter, scale);
    for (int i = 1; i <= lastRame(sim); ++i) {
        if (sim.Rames[i].Active)
            drawTrain(painter, frame, i);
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
    if (!frame.MapBitmap.isNull() && !frame.FrameBitmap.isNull()) {
        QPainter painter(&frame.FrameBitmap);
        preparePainter(painter, frame.FrameScale);
        for (int i = 1; i <= lastRame(sim); ++i) {
            if (sim.Rames[i].Active)
                drawRame(painter, frame, sim.Rames[i], i, screen);
        }
    }
    if (screen.ShowReadouts)
        screen.ShowReadouts(FormReadouts(sim));
}
