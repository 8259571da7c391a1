#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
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

// Whether `name` meets none of `obstacles`.
bool IsClear(const QRectF& name, const TNameObstacles& obstacles);

// A station whose name is to be placed, in map pixels but for its size.
struct TNameRequest {
    QPointF Station;
    double Radius = 0;  // of the station's mark
    QSizeF Size;        // of the name as drawn, in pixels on screen
    int Rank = 0;       // placed before those of a lower rank: interchanges, termini
};

// Where each name goes when the map is drawn at `scale` screen pixels a map
// pixel, in map pixels, in the order asked; none for a name that finds no
// room. Names are placed by rank, ties in order, each beside its station
// clear of every other name and of `marks` (every station's), and of the
// `segments` of the paths by `clearance` screen pixels where a place
// allows, else over as few of them as the first place clear of the rest.
std::vector<std::optional<QRectF>> PlaceStationNames(const std::vector<TNameRequest>& names,
                                                     const std::vector<QRectF>& marks,
                                                     const std::vector<QLineF>& segments, double clearance,
                                                     const QRectF& map, double scale);

}  // namespace Mivel
