#include "tools/mapgen/Roads.h"

#include "tools/mapgen/CityPlan.h"
#include "tools/mapgen/MapPalette.h"
#include "tools/mapgen/SmoothPath.h"

#include <QPainter>

namespace Mivel {

namespace {

void DrawRoad(QPainter& painter, const QPainterPath& path, QRgb casing, QRgb fill, double width)
{
    painter.strokePath(path, QPen(QColor(casing), width + 1.8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.strokePath(path, QPen(QColor(fill), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

// The usual railway symbol: grey, broken by white dashes, nothing like the
// solid red of the metro.
void DrawRailway(QPainter& painter, const TCityPlan& plan)
{
    const QPainterPath railway = SmoothPath(plan.Railway, false);
    painter.strokePath(railway, QPen(QColor(MapPalette::Railway), 3.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    QPen dashes(QColor(Qt::white), 1.6, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    dashes.setDashPattern({3.0, 3.0});
    painter.strokePath(railway, dashes);

    painter.setPen(QPen(QColor(MapPalette::Railway), 1.0));
    painter.setBrush(QColor(MapPalette::StationBuilding));
    painter.drawRect(plan.Station);
}

}  // namespace

void DrawRoads(QPainter& painter, const TCityPlan& plan)
{
    // All casings first, so crossings of roads of one kind join cleanly.
    QPainterPath avenues;
    for (const QPolygonF& avenue : plan.Avenues)
        avenues.addPath(SmoothPath(avenue, false));
    DrawRoad(painter, avenues, MapPalette::RoadCasing, MapPalette::Avenue, 3.2);
    DrawRailway(painter, plan);
    DrawRoad(painter, SmoothPath(plan.Boulevards, false), MapPalette::RoadCasing, MapPalette::Boulevard, 4.0);
    DrawRoad(painter, SmoothPath(plan.RingRoad, true), MapPalette::MotorwayCasing, MapPalette::Motorway, 4.4);
}

}  // namespace Mivel
