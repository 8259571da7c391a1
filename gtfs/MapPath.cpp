/*
 * Thins a line's points while keeping its stations. SimplifiedPath first marks the stations, then
 * has KeepBetween mark the points needed between each two neighbours, and last walks the marked
 * points to build the vertices, settling those that fall on the vertex before them.
 */
#include "gtfs/MapPath.h"

#include <cmath>
#include <utility>

namespace Mivel {

namespace {

double DistanceToLine(const TMapPoint& point, const TMapPoint& a, const TMapPoint& b)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    // Happens when the path returns to where the piece began; there is no line to measure from, so
    // the distance to the point itself is used.
    if (length == 0)
        return std::hypot(point.X - a.X, point.Y - a.Y);
    return std::abs((point.X - a.X) * dy - (point.Y - a.Y) * dx) / length;
}

void KeepBetween(const std::vector<TMapPoint>& points, std::size_t first, std::size_t last, double tolerance,
                 std::vector<bool>& kept)
{
    // A stack of pieces in place of recursion, so a long path cannot exhaust the call stack. The
    // order of the pieces does not change what is kept.
    std::vector<std::pair<std::size_t, std::size_t>> pieces = {{first, last}};
    while (!pieces.empty()) {
        const auto [from, to] = pieces.back();
        pieces.pop_back();
        double farthest = -1;
        std::size_t at = from;
        for (std::size_t k = from + 1; k < to; ++k) {
            const double d = DistanceToLine(points[k], points[from], points[to]);
            if (d > farthest) {
                farthest = d;
                at = k;
            }
        }
        // The split point lies strictly between the ends, so both halves are shorter and the loop
        // ends.
        if (farthest > tolerance) {
            kept[at] = true;
            pieces.push_back({from, at});
            pieces.push_back({at, to});
        }
    }
}

}  // namespace

TMapPath SimplifiedPath(const std::vector<TMapPoint>& points, const std::vector<std::size_t>& stations,
                        double tolerance)
{
    std::vector<bool> kept(points.size());
    std::vector<bool> isStation(points.size());
    for (const std::size_t station : stations)
        kept[station] = isStation[station] = true;
    for (std::size_t i = 1; i < stations.size(); ++i)
        KeepBetween(points, stations[i - 1], stations[i], tolerance, kept);

    TMapPath path;
    bool lastIsStation = false;
    std::size_t stationNumber = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (!kept[k])
            continue;
        TMapPoint point = points[k];
        const bool repeats = !path.Vertices.empty() && path.Vertices.back() == point;
        if (!isStation[k]) {
            if (!repeats)
                path.Vertices.push_back(point);
            // A dropped repeat leaves the last vertex as it was, so a station there must still be
            // known as one.
            lastIsStation = lastIsStation && repeats;
            continue;
        }
        // The station takes the place of an ordinary vertex at the same spot. No entry of Stations
        // refers to the vertex removed, so the indices hold.
        if (repeats && !lastIsStation) {
            path.Vertices.pop_back();
        } else if (repeats) {
            // Two stations cannot share a vertex: with both at (5, 7), the second goes to (5.01,
            // 7).
            point.X += StationNudge;
            path.Moved.push_back(stationNumber);
        }
        path.Stations.push_back(static_cast<int>(path.Vertices.size()));
        path.Vertices.push_back(point);
        lastIsStation = true;
        ++stationNumber;
    }
    return path;
}

}  // namespace Mivel
