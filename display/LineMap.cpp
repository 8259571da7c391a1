#include "display/LineMap.h"

#include "display/StationNamePlacement.h"
#include "display/TrainMarks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace Mivel {

namespace {

constexpr double PathWidth = 4;
constexpr double StationRadius = 3.5;  // to the middle of its ring
constexpr double RingWidth = 2;
constexpr double Halo = 1.5;           // white around each letter of a name

QColor ColourOf(const TFileLine& line)
{
    return QColor::fromRgb(0xff000000u | line.Colour);
}

QPointF PointOf(const TMapPoint& vertex)
{
    return {vertex.X, vertex.Y};
}

void DrawPath(QPainter& painter, const TFileLine& line, std::vector<QLineF>& segments)
{
    QPolygonF polygon;
    for (const TMapPoint& vertex : line.Vertices)
        polygon << PointOf(vertex);
    painter.setPen(QPen(ColourOf(line), PathWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (line.Loop)
        painter.drawPolygon(polygon);
    else
        painter.drawPolyline(polygon);
    for (qsizetype k = 0; k + 1 < polygon.size(); ++k)
        segments.emplace_back(polygon[k], polygon[k + 1]);
    if (line.Loop)
        segments.emplace_back(polygon.back(), polygon.front());
}

QRectF StationBox(const TFileLine& line, const TStation& station)
{
    const double outer = StationRadius + RingWidth / 2;
    const QPointF at = PointOf(line.Vertices[static_cast<std::size_t>(station.Vertex)]);
    return {at.x() - outer, at.y() - outer, 2 * outer, 2 * outer};
}

void DrawStation(QPainter& painter, const TFileLine& line, const TStation& station)
{
    painter.setPen(QPen(ColourOf(line), RingWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(PointOf(line.Vertices[static_cast<std::size_t>(station.Vertex)]), StationRadius,
                        StationRadius);
}

// The name in black, the labels' font, with a thin white halo that keeps it
// readable over the map and the paths.
void DrawName(QPainter& painter, const QString& name, const QRectF& place, const QFont& font, double ascent)
{
    const QPointF baseline(place.left() + Halo, place.top() + Halo + ascent);
    QPainterPath outline;
    outline.addText(baseline, font, name);
    painter.strokePath(outline, QPen(Qt::white, 2 * Halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(baseline, name);
}

}  // namespace

QImage DrawLinesOnMap(const QImage& picture, const TLineFile& file)
{
    QImage map = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&map);
    painter.setRenderHint(QPainter::Antialiasing);

    // Paths first, so that no path crosses a station or a name.
    TNameObstacles obstacles{{}, PathWidth / 2 + 1, {}};
    for (const TFileLine& line : file.Lines)
        if (line.Draw)
            DrawPath(painter, line, obstacles.Segments);
    for (const TFileLine& line : file.Lines) {
        if (!line.Draw)
            continue;
        for (const TStation& station : line.Stations) {
            DrawStation(painter, line, station);
            obstacles.Boxes.push_back(StationBox(line, station));
        }
    }

    const QFont font = LabelFont();
    const QFontMetricsF metrics(font);
    const QRectF area(0, 0, map.width(), map.height());
    // Lines that share a station, one name at one place, show the name once.
    std::vector<std::pair<QString, QPointF>> named;
    for (const TFileLine& line : file.Lines) {
        if (!line.Draw)
            continue;
        for (const TStation& station : line.Stations) {
            const QString name = QString::fromStdString(station.Name);
            const QRectF box = StationBox(line, station);
            if (std::find(named.begin(), named.end(), std::pair(name, box.center())) != named.end())
                continue;
            named.emplace_back(name, box.center());
            const QSizeF size(metrics.horizontalAdvance(name) + 2 * Halo, metrics.height() + 2 * Halo);
            const QRectF place = PlaceStationName(box.center(), box.width() / 2, size, area, obstacles);
            DrawName(painter, name, place, font, metrics.ascent());
            obstacles.Boxes.push_back(place);
        }
    }
    return map;
}

}  // namespace Mivel
