/*
 * Paints woods, parks and ponds as smoothed closed shapes, in that order, so that parks cover
 * woods where they overlap and ponds stay visible on their parks.
 */
#include "tools/mapgen/Parks.h"

#include "tools/mapgen/CityPlan.h"
#include "tools/mapgen/MapPalette.h"
#include "tools/mapgen/SmoothPath.h"

#include <QPainter>

namespace Mivel {

void DrawParks(QPainter& painter, const TCityPlan& plan)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(MapPalette::Wood));
    for (const QPolygonF& wood : plan.Woods)
        painter.drawPath(SmoothPath(wood, true));

    // The woods left the painter without a pen, so the outline needs one set here.
    painter.setPen(QPen(QColor(MapPalette::ParkEdge), 1.0));
    painter.setBrush(QColor(MapPalette::Park));
    for (const QPolygonF& park : plan.Parks)
        painter.drawPath(SmoothPath(park, true));

    painter.setPen(QPen(QColor(MapPalette::WaterEdge), 0.8));
    painter.setBrush(QColor(MapPalette::Water));
    for (const QPolygonF& pond : plan.Ponds)
        painter.drawPath(SmoothPath(pond, true));
}

}  // namespace Mivel
