#include "tools/mapgen/SmoothPath.h"

#include <algorithm>

namespace Mivel {

QPainterPath SmoothPath(const QPolygonF& points, bool closed)
{
    QPainterPath path;
    const qsizetype count = points.size();
    if (count < 2)
        return path;

    // Ends of an open curve repeat their point, so the curve starts and
    // stops along its first and last legs.
    const auto at = [&](qsizetype i) {
        if (closed)
            return points[(i + count) % count];
        return points[std::clamp<qsizetype>(i, 0, count - 1)];
    };

    path.moveTo(points[0]);
    const qsizetype legs = closed ? count : count - 1;
    for (qsizetype i = 0; i < legs; ++i) {
        const QPointF p0 = at(i - 1);
        const QPointF p1 = at(i);
        const QPointF p2 = at(i + 1);
        const QPointF p3 = at(i + 2);
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

}  // namespace Mivel
