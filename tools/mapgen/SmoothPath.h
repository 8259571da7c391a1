#pragma once

#include <QPainterPath>
#include <QPolygonF>

namespace Mivel {

// A curve through every point (Catmull-Rom as cubic Béziers), so that rivers,
// roads and parks bend smoothly between the points that lay them out.
QPainterPath SmoothPath(const QPolygonF& points, bool closed);

}  // namespace Mivel
