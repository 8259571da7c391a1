#pragma once

#include "line/LineFile.h"

#include <cstddef>
#include <vector>

namespace Mivel {

// A line's path on the map, as a line file holds it.
struct TMapPath {
    std::vector<TMapPoint> Vertices;
    std::vector<int> Stations;       // each station's vertex, in travel order
    std::vector<std::size_t> Moved;  // the stations that lay on the one before and were moved a little
};

// How far a station is moved off the one before it, in map pixels: too
// little to see, enough to make two vertices.
inline constexpr double StationNudge = 0.01;

// `points` with `stations` among them (increasing indices, the first point
// and the last among them), simplified to within `tolerance` pixels
// between each two stations (Douglas-Peucker), every station's point kept,
// and no vertex equal to the one before it.
TMapPath SimplifiedPath(const std::vector<TMapPoint>& points, const std::vector<std::size_t>& stations,
                        double tolerance);

// `path` with its vertices rounded to hundredths of a pixel, finer than a
// map shows: a vertex that then lies on the one before is left out, or,
// for a station after a station, moved off it by StationNudge.
TMapPath RoundedPath(const TMapPath& path);

}  // namespace Mivel
