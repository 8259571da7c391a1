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
// cell of its advance and the font's height. Rendered once per train number,
// since shaping the text costs more than the rest of a train's drawing.
const QImage& labelCell(int number)
{
    static std::array<QImage, RameCount + 1> cells;
    QImage& cell = cells[number];
    if (cell.isNull()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(LabelPixelSize);
        const QFontMetrics metrics(font);
        const QString text = QStringLiteral("Rame") + QString::number(number);
        cell = QImage(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
        cell.fill(Qt::white);
        QPainter painter(&cell);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, metrics.ascent()), text);
    }
    return cell;
}

// Puts the clean map back over `area` of the frame.
void restoreFromMap(QPainter& painter, const QImage& map, const TRect& area)
{
    const TRect inside = IntersectRect(area, imageArea(map));
    if (!inside.IsEmpty())
        painter.drawImage(toQRect(inside), map, toQRect(inside));
}

// The label's cell with its top-left corner at the label's, cut to the label.
void drawLabel(QPainter& painter, const TRect& label, int number)
{
    const QImage& cell = labelCell(number);
    const TRect visible = IntersectRect(Bounds(label.Left, label.Top, cell.width(), cell.height()), label);
    if (!visible.IsEmpty())
        painter.drawImage(toQRect(visible), cell, toQRect(visible).translated(-label.Left, -label.Top));
}

// A one-pixel pen covers one pixel beyond the rectangle it outlines, so the
// outlined rectangle is one pixel smaller than the dot's box.
void drawDot(QPainter& painter, const TRect& dot)
{
    painter.drawEllipse(QRect(dot.Left, dot.Top, dot.Width() - 1, dot.Height() - 1));
}

void copyToScreen(const TScreen& screen, const TRect& area)
{
    const TRect visible = IntersectRect(area, PaintBoxArea);
    if (!visible.IsEmpty() && screen.CopyToScreen)
        screen.CopyToScreen(visible);
}

void drawRame(QPainter& painter, TMapFrame& frame, const TRame& rame, int i, const TScreen& screen)
{
    const int rx = static_cast<int>(Round(rame.X));
    const int ry = static_cast<int>(Round(rame.Y));

    restoreFromMap(painter, frame.MapBitmap, frame.OldDotRect[i]);
    restoreFromMap(painter, frame.MapBitmap, frame.OldLabelRect[i]);

    frame.DotRect[i] = Bounds(rx - 3, ry - 3, 6, 6);
    frame.LabelRect[i] = rame.Dir == 1 ? Bounds(rx + 5, ry + 5, LabelWidth, LabelHeight)
                                       : Bounds(rx - 40, ry - 17, LabelWidth, LabelHeight);
    drawLabel(painter, frame.LabelRect[i], i);
    drawDot(painter, frame.DotRect[i]);

    const TRect dotUnion = UnionRect(frame.OldDotRect[i], frame.DotRect[i]);
    const TRect labelUnion = UnionRect(frame.OldLabelRect[i], frame.LabelRect[i]);
    copyToScreen(screen, labelUnion);
    copyToScreen(screen, dotUnion);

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
    // The map is an opaque background; one opaque format for both images
    // also makes every copy between them a plain pixel copy.
    frame.MapBitmap = map.format() == QImage::Format_RGB32 ? map : map.convertToFormat(QImage::Format_RGB32);
    frame.FrameBitmap = frame.MapBitmap;
}

void ReleaseBitmaps(TMapFrame& frame)
{
    frame.MapBitmap = QImage();
    frame.FrameBitmap = QImage();
}

void DrawRames(TMapFrame& frame, const TSimulation& sim, const TScreen& screen)
{
    if (!frame.MapBitmap.isNull() && !frame.FrameBitmap.isNull()) {
        QPainter painter(&frame.FrameBitmap);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        // The dot is a crisp black ring on white, pixel for pixel.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int last = std::min<int>(sim.NRame, RameCount);
        for (int i = 1; i <= last; ++i) {
            if (sim.Rames[i].Active)
                drawRame(painter, frame, sim.Rames[i], i, screen);
        }
    }
    if (screen.ShowReadouts)
        screen.ShowReadouts(FormReadouts(sim));
}
