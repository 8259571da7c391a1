#include "tools/mapgen/MetroLine.h"

#include "line/Line.h"
#include "tools/mapgen/MapPalette.h"

#include <QPainter>
#include <QPolygonF>

namespace Mivel {

void DrawMetroLine(QPainter& painter, const TLine& line)
{
    // Trains are centred on the vertex coordinates themselves, so the line is
    // too: a 4-pixel pen around x covers pixels x-2 to x+1, like a train's dot.
    QPolygonF route;
    for (const TVertex& vertex : line.Vertices)
        route << QPointF(vertex.X, vertex.Y);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 165), 14.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(route);
    painter.setPen(QPen(QColor(MapPalette::MetroLine), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(route);

    painter.setPen(QPen(Qt::white, 2.0));
    painter.setBrush(QColor(MapPalette::MetroLine));
    for (const QPointF& station : route)
        painter.drawEllipse(station, 5.0, 5.0);
}

}  // namespace Mivel
