/*
 * Measures and paints the clock's box with the same font metrics and margins, so the text fits the
 * box drawn for it.
 */
#include "display/ClockFace.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace Mivel {

namespace {

constexpr int Edge = 1;   // the box's line
constexpr int Inset = 4;  // between the line and the text

}  // namespace

QSize ClockFaceSize(const QString& text, const QFont& font, const QPaintDevice* device)
{
    // Both sides together: 2 * (1 + 4) = 10 pixels more than the text each way.
    const int around = 2 * (Edge + Inset);
    return QFontMetrics(font, device).size(0, text) + QSize(around, around);
}

void DrawClockFace(QPainter& painter, QPoint at, const QString& text, const QFont& font)
{
    const QRect box(at, ClockFaceSize(text, font, painter.device()));
    painter.save();
    painter.fillRect(box, Qt::black);
    // The white fill leaves one pixel of the black showing all round as the edge.
    painter.fillRect(box.adjusted(Edge, Edge, -Edge, -Edge), Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int inside = Edge + Inset;
    painter.drawText(box.adjusted(inside, inside, -inside, -inside), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

}  // namespace Mivel
