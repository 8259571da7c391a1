#include "display/ScaleMapPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace Mivel {

namespace {

const QColor Ground(0xf4, 0xf2, 0xec);
const QColor Ink(0x55, 0x55, 0x55);

// The longest round length, 1, 2 or 5 times a power of ten metres, that
// fits in `most` metres.
double RoundLength(double most)
{
    // `most` must be above zero for the logarithm. For 320 the power is 100: 500 is too long, 200
    // fits and is returned.
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= most)
            return step * power;
    // Reached when rounding leaves the power itself a hair above `most`.
    return power;
}

QString LengthText(double metres)
{
    if (metres >= 1000)
        return QStringLiteral("%1 km").arg(metres / 1000);
    return QStringLiteral("%1 m").arg(metres);
}

QFont MapFont(double pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Never below 9 pixels, however small the unit, to keep the text legible.
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(pixels))));
    return font;
}

// Four blocks, dark and light in turn, the length written above.
void DrawScaleBar(QPainter& painter, QSize size, double metresPerPixel, double unit)
{
    // At most a fifth of the width: 1,600 pixels at 5 metres each allow 1,600 metres, rounded down
    // to 1,000, so the bar is 200 pixels long.
    const double metres = RoundLength(size.width() / 5.0 * metresPerPixel);
    const double length = metres / metresPerPixel;
    const double height = 5 * unit;
    const QPointF origin(14 * unit, size.height() - 14 * unit);
    for (int block = 0; block < 4; ++block) {
        const QRectF box(origin.x() + block * length / 4, origin.y() - height, length / 4, height);
        painter.setPen(QPen(Ink, unit));
        painter.setBrush(block % 2 == 0 ? Ink : Ground);
        painter.drawRect(box);
    }
    const QFont font = MapFont(11 * unit);
    painter.setFont(font);
    painter.setPen(Ink);
    const QFontMetricsF metrics(font);
    painter.drawText(QPointF(origin.x(), origin.y() - height - metrics.descent() - 2 * unit), QStringLiteral("0"));
    const QString text = LengthText(metres);
    // Centred on the bar's right end, whereas the 0 starts at its left end.
    painter.drawText(QPointF(origin.x() + length - metrics.horizontalAdvance(text) / 2,
                             origin.y() - height - metrics.descent() - 2 * unit),
                     text);
}

// An arrow pointing up, half filled, with N over it.
void DrawNorthArrow(QPainter& painter, QSize size, double unit)
{
    const QPointF tip(size.width() - 24 * unit, 30 * unit);
    const double half = 8 * unit;
    const double length = 28 * unit;
    const QPointF left(tip.x() - half, tip.y() + length);
    const QPointF right(tip.x() + half, tip.y() + length);
    // On the arrow's axis, above its base; both halves share the edge from here to the tip.
    const QPointF notch(tip.x(), tip.y() + length * 0.7);
    painter.setPen(QPen(Ink, unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Ink);
    painter.drawPolygon(QPolygonF({tip, notch, left}));
    painter.setBrush(Ground);
    painter.drawPolygon(QPolygonF({tip, right, notch}));
    QFont font = MapFont(14 * unit);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QString north = QStringLiteral("N");
    painter.drawText(QPointF(tip.x() - metrics.horizontalAdvance(north) / 2, tip.y() - 4 * unit), north);
}

}  // namespace

void DrawScaleMarks(QPainter& painter, QSize size, double metresPerPixel, double unit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (metresPerPixel > 0 && std::isfinite(metresPerPixel))
        DrawScaleBar(painter, size, metresPerPixel, unit);
    DrawNorthArrow(painter, size, unit);
    painter.restore();
}

QImage DrawScaleMapPicture(QSize size, double metresPerPixel)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Ground);
    QPainter painter(&picture);
    // Sized for a map 1,600 pixels wide, and in proportion to others.
    DrawScaleMarks(painter, size, metresPerPixel, std::clamp(size.width() / 1600.0, 0.6, 4.0));
    return picture;
}

}  // namespace Mivel
