/*
 * Builds each water body from strokes laid over one another, widest first, so that what still
 * shows of the lower ones becomes its banks.
 */
#include "tools/mapgen/Water.h"

#include "tools/mapgen/CityPlan.h"
#include "tools/mapgen/MapPalette.h"
#include "tools/mapgen/SmoothPath.h"

#include <QPainter>

namespace Mivel {

namespace {

void Stroke(QPainter& painter, const QPainterPath& path, QRgb colour, double width)
{
    painter.strokePath(path, QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

}  // namespace

void DrawWater(QPainter& painter, const TCityPlan& plan)
{
    const QPainterPath canal = SmoothPath(plan.Canal, false);
    Stroke(painter, canal, MapPalette::Park, 9.0);
    Stroke(painter, canal, MapPalette::WaterEdge, 5.0);
    Stroke(painter, canal, MapPalette::Water, 3.6);

    const QPainterPath river = SmoothPath(plan.River, false);
    // Widths of 34, 27 and 25 leave 3.5 of quay and 1 of edge showing on each side.
    Stroke(painter, river, MapPalette::Quay, 34.0);
    Stroke(painter, river, MapPalette::WaterEdge, 27.0);
    Stroke(painter, river, MapPalette::Water, 25.0);

    for (const QPolygonF& lake : plan.Lakes) {
        const QPainterPath shore = SmoothPath(lake, true);
        // Half of this 9-wide stroke falls inside the shore, where the fill then hides it.
        Stroke(painter, shore, MapPalette::Quay, 9.0);
        painter.setPen(QPen(QColor(MapPalette::WaterEdge), 2.0));
        painter.setBrush(QColor(MapPalette::Water));
        painter.drawPath(shore);
    }
}

}  // namespace Mivel
