/*
 * Computes where a train's dot and label go and renders each as a small image of its own. The
 * areas are in map pixels, while the images are made at the frame's scale. Both renderers size
 * their image by rounding outwards, so that no part of the mark is cut off at a fractional scale.
 */
#include "display/TrainMarks.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace Mivel {

TRect TrainDotArea(int rx, int ry)
{
    return Bounds(rx - DotSize / 2, ry - DotSize / 2, DotSize, DotSize);
}

TRect TrainLabelArea(int rx, int ry, int dir)
{
    // Any direction other than 1 takes the place above left.
    return dir == 1 ? Bounds(rx + 5, ry + 5, LabelWidth, LabelHeight) : Bounds(rx - 40, ry - 17, LabelWidth, LabelHeight);
}

QFont LabelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

QImage RenderLabelCell(const QString& text, double scale)
{
    const QFont font = LabelFont();
    const QFontMetrics metrics(font);
    const TRect area = ScaledOutward(Bounds(0, 0, metrics.horizontalAdvance(text), metrics.height()), scale);
    QImage cell(area.Width(), area.Height(), QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    if (scale != 1)
        painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point given is the baseline, so going down by the ascent puts the text's top at the
    // cell's top.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    return cell;
}

QImage RenderDotSprite(const QColor& fill, double scale, QPointF offset)
{
    const double side = DotSize * scale;
    // At scale 1.5 the side is 9; an offset of 0.25 makes it reach 9.25, so the sprite is 10
    // pixels wide.
    QImage sprite(static_cast<int>(std::ceil(offset.x() + side)), static_cast<int>(std::ceil(offset.y() + side)),
                  QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    if (scale == 1) {
        // A one-pixel pen covers one pixel beyond the rectangle it outlines.
        painter.setPen(Qt::black);
        painter.setBrush(fill);
        painter.drawEllipse(QRect(0, 0, DotSize - 1, DotSize - 1));
        return sprite;
    }
    // Filling two discs looks as a stroked ring does, at a fraction of the cost.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(offset);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(0, 0, side, side));
    painter.setBrush(fill);
    // At scale 2 the black disc is 12 wide and this one 8, starting at 2, which leaves a ring 2
    // pixels thick.
    painter.drawEllipse(QRectF(scale, scale, side - 2 * scale, side - 2 * scale));
    return sprite;
}

}  // namespace Mivel
