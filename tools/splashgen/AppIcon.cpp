/*
 * Paints the icon from back to front on a fixed grid of 64 units: tile, beam, running gear, body,
 * glass, then stripe and lamps. The two outline helpers and the coordinates in DrawAppIcon share
 * that grid, so moving one part usually means moving its neighbours. IconSize stretches only the
 * tile, the sky and the beam, not the car.
 */
#include "tools/splashgen/AppIcon.h"

#include "tools/splashgen/Livery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Mivel {

namespace {

// Symmetric about x = 32: the sides at 13 and 51 both lie 19 away from it.
QPainterPath CarFront()
{
    QPainterPath front;
    front.moveTo(13, 49);
    front.lineTo(13, 24);
    front.cubicTo(13, 13, 20, 9, 32, 9);
    front.cubicTo(44, 9, 51, 13, 51, 24);
    front.lineTo(51, 49);
    front.closeSubpath();
    return front;
}

QPainterPath Windscreen()
{
    QPainterPath glass;
    glass.moveTo(17, 33);
    glass.lineTo(17, 24);
    glass.cubicTo(17, 16, 22, 13, 32, 13);
    glass.cubicTo(42, 13, 47, 16, 47, 24);
    glass.lineTo(47, 33);
    glass.closeSubpath();
    return glass;
}

}  // namespace

QImage DrawAppIcon()
{
    QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, IconSize - 2, IconSize - 2), 13, 13);
    QLinearGradient sky(0, 0, 0, IconSize);
    sky.setColorAt(0.0, QColor(86, 160, 226));
    sky.setColorAt(1.0, QColor(30, 92, 168));
    painter.fillPath(tile, sky);
    // The beam is drawn across the full width, and this clip rounds it off at the tile's lower
    // corners.
    painter.setClipPath(tile);

    painter.setPen(Qt::NoPen);
    // The guideway beam the car runs on.
    painter.setBrush(QColor(196, 202, 210));
    painter.drawRect(QRectF(0, 53, IconSize, 5));
    painter.setBrush(QColor(150, 158, 170));
    painter.drawRect(QRectF(0, 58, IconSize, IconSize - 58));

    painter.setBrush(QColor(Livery::Running));
    // The front, painted next, hides these from y = 47 to 49; their lower ends overlap the beam by
    // 1.
    painter.drawRoundedRect(QRectF(15, 47, 8, 7), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(41, 47, 8, 7), 1.5, 1.5);

    const QPainterPath front = CarFront();
    QLinearGradient shade(0, 9, 0, 49);
    shade.setColorAt(0.0, QColor(Livery::Body));
    shade.setColorAt(1.0, QColor(Livery::BodyShade));
    painter.setBrush(shade);
    painter.drawPath(front);
    painter.setBrush(QColor(Livery::Skirt));
    painter.drawRect(QRectF(13, 45, 38, 4));

    QLinearGradient glassShade(17, 13, 47, 33);
    glassShade.setColorAt(0.0, QColor(Livery::GlassLight));
    glassShade.setColorAt(1.0, QColor(Livery::Glass));
    painter.setBrush(glassShade);
    painter.drawPath(Windscreen());
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawPolygon(QPolygonF{{24, 13.5}, {30, 13.5}, {23, 33}, {17, 33}});

    painter.setBrush(QColor(Livery::Stripe));
    painter.drawRect(QRectF(13, 36, 38, 4));
    painter.setBrush(QColor(Livery::Lamp));
    // Centred at 42.5 with a half-height of 1.8, the lamps fit between the stripe, ending at 40,
    // and the skirt, starting at 45.
    painter.drawEllipse(QPointF(19.5, 42.5), 2.2, 1.8);
    painter.drawEllipse(QPointF(44.5, 42.5), 2.2, 1.8);
    return image;
}

}  // namespace Mivel
