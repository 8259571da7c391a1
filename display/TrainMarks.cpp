/*
 * Works out where a train's dot and label go and paints the small images for them, for marks that
 * grow with the map and for marks that keep their size on screen. The first kind is placed in
 * whole map pixels; the second keeps the dot's fractional corner, since RenderDotSprite takes such
 * a fraction as its `offset`. Nothing is kept between calls.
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
    // Any `dir` but 1 counts as coming back: that label runs from rx - 40 to rx + 5 and from ry -
    // 17 to ry - 2.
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
    // Measured at the font's own 10 pixels, then enlarged, to match the painter's scale below.
    const TRect area = ScaledOutward(Bounds(0, 0, metrics.horizontalAdvance(text), metrics.height()), scale);
    QImage cell(area.Width(), area.Height(), QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    if (scale != 1)
        painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, metrics.ascent()), text);
    return cell;
}

TScreenMarkPixels ScreenMarkPixels(int rx, int ry, int dir, double frameScale, double pixelRatio)
{
    // The city line's label places, moved out by what the dot is wider.
    constexpr QPointF Out(6, 5);
    constexpr QPointF Back(-42, -18);
    const QPointF centre(rx * frameScale, ry * frameScale);
    const double side = ScreenDotSize * pixelRatio;
    TScreenMarkPixels pixels;
    pixels.DotCorner = centre - QPointF(side, side) / 2;
    // Rounded outward to take in pixels partly covered: a centre at 20 with `pixelRatio` 1.5 has a
    // side of 15 and a corner at 12.5, so edges at 12 and 28.
    pixels.Dot = {static_cast<int>(std::floor(pixels.DotCorner.x())), static_cast<int>(std::floor(pixels.DotCorner.y())),
                  static_cast<int>(std::ceil(pixels.DotCorner.x() + side)),
                  static_cast<int>(std::ceil(pixels.DotCorner.y() + side))};
    pixels.Label = (centre + (dir == 1 ? Out : Back) * pixelRatio).toPoint();
    pixels.LabelBox = Bounds(pixels.Label.x(), pixels.Label.y(), static_cast<int>(std::ceil(LabelWidth * pixelRatio)),
                             static_cast<int>(std::ceil(LabelHeight * pixelRatio)));
    return pixels;
}

QImage RenderDotSprite(const QColor& fill, double pixelRatio, QPointF offset)
{
    constexpr double Edge = 1;
    constexpr double Ring = 1.5;
    const double side = ScreenDotSize * pixelRatio;
    QImage sprite(static_cast<int>(std::ceil(offset.x() + side)), static_cast<int>(std::ceil(offset.y() + side)),
                  QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    // Filling discs one over another looks as stroked rings do, at a
    // fraction of the cost.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(offset);
    const auto disc = [&](const QColor& colour, double inset) {
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
    };
    // Largest first, since each disc hides the middle of the one before: at ratio 1 the diameters
    // are 10, 8 and 5.
    disc(Qt::black, 0);
    disc(Qt::white, Edge * pixelRatio);
    disc(fill, (Edge + Ring) * pixelRatio);
    return sprite;
}

}  // namespace Mivel
