/*
 * Draws the car from layered shapes whose positions depend on one another. DrawCarSide paints from
 * back to front: running gear and roof fairing first, so that the body hides their inner edges,
 * then the details on the body, clipped to its outline. Parts near the nose are placed from L,
 * while the doors, side windows and rear bogie count from the rear end, so a different CarLength
 * shifts the front against the doors.
 */
#include "tools/splashgen/MetroCar.h"

#include "tools/splashgen/Livery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace Mivel {

namespace {

constexpr double L = CarLength;
constexpr double H = CarHeight;

QPainterPath BodyOutline()
{
    QPainterPath body;
    body.moveTo(0, 5);
    body.quadTo(0, 0, 5, 0);
    body.lineTo(L - 44, 0);
    // The front leans back in one sweep from the roof to the nose, with no
    // cab: the whole upper front is window.
    body.cubicTo(L - 20, 0, L - 4, 16, L - 1, 34);
    // The control point at L + 1 only pulls the curve outwards; the nose itself stays just short
    // of L.
    body.cubicTo(L + 1, 44, L, H - 6, L - 8, H);
    body.lineTo(0, H);
    body.closeSubpath();
    return body;
}

QPainterPath FrontWindow()
{
    QPainterPath glass;
    glass.moveTo(L - 46, 5);
    glass.lineTo(L - 42, 5);
    glass.cubicTo(L - 22, 5, L - 9, 18, L - 6, 32);
    // The lower edge at 32 is level with that of the side windows, 10 + 22.
    glass.lineTo(L - 46, 32);
    glass.closeSubpath();
    return glass;
}

void DrawRunningGear(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    for (const double bogie : {22.0, L - 40.0}) {
        painter.setBrush(QColor(Livery::Running));
        painter.drawRoundedRect(QRectF(bogie - 4, H - 2, 32, 7), 2, 2);
        // Centres at H + 3.5 with a radius of 5.5 bring the wheels down to H + 9, which is
        // CarHeight + BogieDepth, so they stand on the running surface.
        for (const double wheel : {bogie + 4.0, bogie + 20.0}) {
            painter.setBrush(QColor(28, 30, 34));
            painter.drawEllipse(QPointF(wheel, H + 3.5), 5.5, 5.5);
            painter.setBrush(QColor(150, 158, 168));
            painter.drawEllipse(QPointF(wheel, H + 3.5), 2.2, 2.2);
        }
    }
}

void DrawDoor(QPainter& painter, double left)
{
    constexpr double Width = 20.0;
    painter.setPen(QPen(QColor(Livery::DoorEdge), 1.0));
    painter.setBrush(QColor(Livery::DoorPanel));
    painter.drawRoundedRect(QRectF(left, 6, Width, H - 8), 2, 2);
    painter.drawLine(QPointF(left + Width / 2, 6), QPointF(left + Width / 2, H - 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Livery::Glass));
    // One pane for each leaf, 2 clear of the middle line: with `left` at 22 they span 24.5 to 30
    // and 34 to 39.5, about the line at 32.
    painter.drawRoundedRect(QRectF(left + 2.5, 10, Width / 2 - 4.5, 22), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(left + Width / 2 + 2, 10, Width / 2 - 4.5, 22), 1.5, 1.5);
}

}  // namespace

void DrawCarSide(QPainter& painter)
{
    painter.save();
    DrawRunningGear(painter);

    // The low fairing over the roof equipment; the body hides its lower edge.
    painter.setPen(QPen(QColor(Livery::DoorEdge), 1.0));
    painter.setBrush(QColor(Livery::BodyShade));
    painter.drawRoundedRect(QRectF(30, -4, 60, 8), 2.5, 2.5);

    const QPainterPath body = BodyOutline();
    QLinearGradient shade(0, 0, 0, H);
    shade.setColorAt(0.0, QColor(Livery::Body));
    shade.setColorAt(0.7, QColor(Livery::Body));
    shade.setColorAt(1.0, QColor(Livery::BodyShade));
    painter.setPen(QPen(QColor(Livery::DoorEdge), 1.0));
    painter.setBrush(shade);
    painter.drawPath(body);

    // From here on shapes may overrun the nose, as the skirt and stripe do up to L + 2, and the
    // outline trims them. The final restore lifts the clip again.
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Livery::Skirt));
    painter.drawRect(QRectF(0, H - 9, L + 2, 9));
    painter.setBrush(QColor(Livery::BodyShade));
    painter.drawRect(QRectF(0, 0, L, 3));

    // Side windows: one band, broken by the doors and pillars.
    painter.setBrush(QColor(Livery::Glass));
    for (const auto& [left, width] : {std::pair{3.0, 16.0}, {45.0, 15.0}, {62.0, 13.0}})
        painter.drawRoundedRect(QRectF(left, 10, width, 22), 2, 2);

    QLinearGradient glassShade(L - 46, 5, L - 6, 32);
    glassShade.setColorAt(0.0, QColor(Livery::Glass));
    glassShade.setColorAt(1.0, QColor(Livery::GlassLight));
    painter.setBrush(glassShade);
    painter.drawPath(FrontWindow());
    // A sky reflection across the windscreen.
    painter.setBrush(QColor(255, 255, 255, 55));
    painter.drawPolygon(QPolygonF{{L - 30, 5}, {L - 22, 5}, {L - 34, 32}, {L - 42, 32}});

    // The doors span 22 to 42 and 79 to 99, inside the gaps the windows leave at 19 to 45 and 75
    // to 104.
    for (const double left : {22.0, 79.0})
        DrawDoor(painter, left);

    painter.setPen(Qt::NoPen);
    // Painted after the doors so that it runs unbroken across them.
    painter.setBrush(QColor(Livery::Stripe));
    QPainterPath stripe;
    stripe.moveTo(0, 37);
    stripe.lineTo(L - 30, 37);
    stripe.cubicTo(L - 14, 37, L - 6, 34, L, 30);
    stripe.lineTo(L + 2, 40);
    stripe.cubicTo(L - 8, 42, L - 16, 43, L - 30, 43);
    stripe.lineTo(0, 43);
    stripe.closeSubpath();
    painter.drawPath(stripe);

    painter.setBrush(QColor(Livery::Lamp));
    painter.drawEllipse(QPointF(L - 5, H - 11), 2.6, 2.0);
    painter.restore();
}

}  // namespace Mivel
