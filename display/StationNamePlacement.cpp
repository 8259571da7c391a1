/*
 * Lists eight candidate boxes for a name around its dot, in order of preference, and takes the
 * earliest that lies on the map and is free. The first one on the map is remembered on the way, as
 * the answer when none is free. Nothing is recorded here, so a caller that wants later names to
 * avoid this one must add the returned box to the obstacles itself.
 */
#include "display/StationNamePlacement.h"

#include "display/SegmentInBox.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>

namespace Mivel {

namespace {

bool IsFree(const QRectF& name, const TNameObstacles& obstacles)
{
    // Only the segments get the clearance; boxes are tested against the bare name, so a name may
    // stand close to a dot or another name.
    const QRectF clearance = name.adjusted(-obstacles.SegmentClearance, -obstacles.SegmentClearance,
                                           obstacles.SegmentClearance, obstacles.SegmentClearance);
    return std::none_of(obstacles.Segments.begin(), obstacles.Segments.end(),
                        [&](const QLineF& segment) { return SegmentInBox(segment, clearance).has_value(); })
           && std::none_of(obstacles.Boxes.begin(), obstacles.Boxes.end(),
                           [&](const QRectF& box) { return box.intersects(name); });
}

}  // namespace

QRectF PlaceStationName(QPointF station, double radius, QSizeF size, const QRectF& map,
                        const TNameObstacles& obstacles)
{
    const double x = station.x();
    const double y = station.y();
    const double w = size.width();
    const double h = size.height();
    const double gap = radius + 2;
    // With a radius of 4 the gap is 6, and a corner place starts about 4.24 right or left of and
    // 4.24 above or below the station.
    const double corner = gap * std::numbers::sqrt2 / 2;  // the same gap at 45 degrees
    const std::array<QPointF, 8> topLefts{
        QPointF(x + gap, y - h / 2),
        QPointF(x - gap - w, y - h / 2),
        QPointF(x - w / 2, y - gap - h),
        QPointF(x - w / 2, y + gap),
        QPointF(x + corner, y - corner - h),
        QPointF(x + corner, y + corner),
        QPointF(x - corner - w, y - corner - h),
        QPointF(x - corner - w, y + corner),
    };
    std::optional<QRectF> firstOnMap;
    for (const QPointF& topLeft : topLefts) {
        const QRectF place(topLeft, size);
        if (!map.contains(place))
            continue;
        if (IsFree(place, obstacles))
            return place;
        if (!firstOnMap)
            firstOnMap = place;
    }
    // The fallback is the place to the right, even where it runs off the map.
    return firstOnMap.value_or(QRectF(topLefts.front(), size));
}

}  // namespace Mivel
