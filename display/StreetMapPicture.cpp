#include "display/StreetMapPicture.h"

#include "display/ScaleMapPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

const QColor Ground(0xf4, 0xf2, 0xec);
const QColor Water(0xb3, 0xd4, 0xe6);
const QColor BuiltUp(0xea, 0xe6, 0xe0);
const QColor Farmland(0xef, 0xf0, 0xde);
const QColor Park(0xdc, 0xec, 0xd2);
const QColor Wood(0xd0, 0xe4, 0xc6);
const QColor Building(0xde, 0xd8, 0xcf);
const QColor Casing(0xd2, 0xcc, 0xc2);
const QColor Rail(0xa4, 0xa4, 0xa8);
const QColor Credit(0x33, 0x33, 0x33);

// A building is drawn when a pixel spans at most this many metres: then the
// smallest show at several pixels once zoomed in.
constexpr double MostMetresForBuildings = 2.5;

struct TWayLook {
    double Metres;    // its width on the ground
    double Least;     // its least width, in units of the picture
    QColor Fill;
    bool Cased;
};

TWayLook LookOf(TWayKind kind)
{
    switch (kind) {
    case TWayKind::Stream:
        return {3, 0.6, Water, false};
    case TWayKind::Canal:
        return {12, 1.2, Water, false};
    case TWayKind::River:
        return {20, 2, Water, false};
    case TWayKind::Path:
        return {2, 0.5, QColor(0xe2, 0xdc, 0xd2), false};
    case TWayKind::Service:
        return {5, 0.6, Qt::white, true};
    case TWayKind::Residential:
        return {9, 0.9, Qt::white, true};
    case TWayKind::Tertiary:
        return {11, 1.1, Qt::white, true};
    case TWayKind::Secondary:
        return {13, 1.4, QColor(0xfb, 0xf3, 0xd8), true};
    case TWayKind::Primary:
        return {15, 1.7, QColor(0xfb, 0xea, 0xc8), true};
    case TWayKind::Trunk:
        return {18, 2, QColor(0xf8, 0xdf, 0xbc), true};
    case TWayKind::Motorway:
        return {22, 2.4, QColor(0xf4, 0xd4, 0xb0), true};
    case TWayKind::Tramway:
        return {1.5, 0.6, Rail, false};
    case TWayKind::Railway:
        return {3, 1, Rail, false};
    }
    return {1, 1, Qt::white, false};
}

QPolygonF Polygon(const TStreetRing& ring)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(ring.size()));
    for (const TStreetPoint& point : ring)
        polygon.append(QPointF(point.X, point.Y));
    return polygon;
}

void FillRings(QPainter& painter, const std::vector<TStreetRing>& rings, const QColor& colour)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const TStreetRing& ring : rings)
        if (ring.size() >= 3)
            path.addPolygon(Polygon(ring));
    painter.fillPath(path, colour);
}

void FillAreas(QPainter& painter, const TStreetMap& map, TAreaKind kind, const QColor& colour)
{
    for (const TStreetArea& area : map.Areas)
        if (area.Kind == kind)
            FillRings(painter, area.Rings, colour);
}

void StrokeWays(QPainter& painter, const TStreetMap& map, TWayKind kind, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const TStreetWay& way : map.Ways)
        if (way.Kind == kind)
            painter.drawPolyline(Polygon(way.Points));
}

void DrawWays(QPainter& painter, const TStreetMap& map, TWayKind kind, double metresPerPixel, double unit)
{
    const TWayLook look = LookOf(kind);
    const double width = std::max(look.Least * unit, look.Metres / metresPerPixel);
    if (look.Cased)
        StrokeWays(painter, map, kind, QPen(Casing, width + std::max(unit, width / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    StrokeWays(painter, map, kind, QPen(look.Fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Dark on a light ground, in the corner the scale bar and north arrow leave.
void DrawCredit(QPainter& painter, QSize size, double unit)
{
    const QString text = QStringLiteral("\u00a9 OpenStreetMap contributors");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(10, static_cast<int>(std::lround(13 * unit))));
    const QFontMetricsF metrics(font);
    const double pad = 4 * unit;
    const QSizeF box(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad);
    const QRectF ground(QPointF(size.width() - box.width(), size.height() - box.height()), box);
    painter.fillRect(ground, QColor(255, 255, 255, 220));
    painter.setFont(font);
    painter.setPen(Credit);
    painter.drawText(ground, Qt::AlignCenter, text);
}

}  // namespace

QImage DrawStreetMapPicture(QSize size, const TStreetMap& map, double metresPerPixel)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Ground);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Sized to be seen when the whole map is fitted to a window of about
    // 1,600 x 900 pixels, however much larger the picture is.
    const double unit = std::max({1.0, size.width() / 1600.0, size.height() / 900.0});
    const double metres = metresPerPixel > 0 && std::isfinite(metresPerPixel) ? metresPerPixel : 1;

    FillRings(painter, map.Sea.Water, Water);
    FillRings(painter, map.Sea.Land, Ground);
    for (const auto& [kind, colour] : {std::pair{TAreaKind::BuiltUp, BuiltUp}, std::pair{TAreaKind::Farmland, Farmland},
                                       std::pair{TAreaKind::Park, Park}, std::pair{TAreaKind::Wood, Wood},
                                       std::pair{TAreaKind::Water, Water}})
        FillAreas(painter, map, kind, colour);
    for (const TWayKind kind : {TWayKind::Stream, TWayKind::Canal, TWayKind::River})
        DrawWays(painter, map, kind, metres, unit);
    if (metres <= MostMetresForBuildings) {
        FillAreas(painter, map, TAreaKind::Building, Building);
        DrawWays(painter, map, TWayKind::Path, metres, unit);
    }
    for (const TWayKind kind : {TWayKind::Service, TWayKind::Residential, TWayKind::Tertiary, TWayKind::Secondary,
                                TWayKind::Primary, TWayKind::Trunk, TWayKind::Motorway, TWayKind::Tramway,
                                TWayKind::Railway})
        DrawWays(painter, map, kind, metres, unit);

    DrawScaleMarks(painter, size, metresPerPixel, unit);
    DrawCredit(painter, size, unit);
    return picture;
}

}  // namespace Mivel
