#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace Mivel {

// What a station's name keeps clear of, in map pixels.
struct TNameObstacles {
    std::vector<QLineF> Segments;  // the paths drawn on the map
    double SegmentClearance = 0;   // how far from a segment's centre line a name stays
    std::vector<QRectF> Boxes;     // station dots, and names placed so far
};

// Where a name of `size` goes beside the station dot of `radius` at
// `station`: the first of a few places around the dot (right, left, above,
// below, then the four corners) that lies on `map` and meets no obstacle;
// failing that the first one on the map, and failing that the first one.
QRectF PlaceStationName(QPointF station, double radius, QSizeF size, const QRectF& map,
                        const TNameObstacles& obstacles);

}  // namespace Mivel
