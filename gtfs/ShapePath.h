#pragma once

#include "gtfs/MapProjection.h"

#include <cstddef>
#include <vector>

namespace Mivel {

// A line's path in the world, its stations among its points.
struct TWorldPath {
    std::vector<TWorldPoint> Points;
    std::vector<std::size_t> Stations;  // each station's point, in travel order
    double Farthest = 0;  // metres from a stop to its place on the path, at most
    bool Straight = false;  // the stops joined by straight lines, along no shape
};

// The stops joined by straight lines.
TWorldPath StraightPath(const std::vector<TWorldPoint>& stops);

// The path along `shape` (two points or more) from the first stop's place on
// it to the last's, each stop placed on it in travel order: the places,
// never going back along the shape, that lie nearest the stops all
// together.
TWorldPath ShapePath(const std::vector<TWorldPoint>& stops, std::vector<TWorldPoint> shape);

}  // namespace Mivel
