/*
 * Thins a line's points and rounds them while keeping each station tied to its vertex. Both
 * functions build a new vertex list front to back, comparing each point with the last one written,
 * so a station's index is the list's size just before its vertex is added.
 */
#include "gtfs/MapPath.h"

#include "gtfs/BendKeeper.h"

#include <cmath>
#include <utility>

namespace Mivel {

TMapPath SimplifiedPath(const std::vector<TMapPoint>& points, const std::vector<std::size_t>& stations,
                        double tolerance)
{
    std::vector<bool> kept(points.size());
    std::vector<bool> isStation(points.size());
    // Kept apart from `kept`, which goes on to gain the bends between stations.
    for (const std::size_t station : stations)
        kept[station] = isStation[station] = true;
    std::vector<TPlanePoint> plane;
    plane.reserve(points.size());
    for (const TMapPoint& point : points)
        plane.push_back({point.X, point.Y});
    TBendKeeper bends(std::move(plane));
    for (std::size_t i = 1; i < stations.size(); ++i)
        bends.KeepBetween(stations[i - 1], stations[i], tolerance, kept);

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
            // A repeated point is dropped, so the last vertex is still the station's if it was
            // before.
            lastIsStation = lastIsStation && repeats;
            continue;
        }
        // A plain vertex gives way to a station at the same place; a station cannot, so the later
        // one is nudged.
        if (repeats && !lastIsStation) {
            path.Vertices.pop_back();
        } else if (repeats) {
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

TMapPath RoundedPath(const TMapPath& path)
{
    // 12.3456 becomes 1234.56, then 1235, then 12.35.
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    TMapPath out;
    out.Moved = path.Moved;
    std::size_t station = 0;
    for (std::size_t k = 0; k < path.Vertices.size(); ++k) {
        TMapPoint point{rounded(path.Vertices[k].X), rounded(path.Vertices[k].Y)};
        // Station vertices come in increasing order, so only the next one due needs comparing.
        const bool isStation = station < path.Stations.size() && path.Stations[station] == static_cast<int>(k);
        if (!out.Vertices.empty() && out.Vertices.back() == point) {
            if (!isStation)
                continue;
            const int last = static_cast<int>(out.Vertices.size()) - 1;
            // The last vertex belongs to no station yet, so this station takes it over instead of
            // adding its own.
            if (out.Stations.empty() || out.Stations.back() != last) {
                out.Stations.push_back(last);
                ++station;
                continue;
            }
            // Rounded again, as the sum may miss the exact hundredth.
            point.X = rounded(point.X + StationNudge);
        }
        if (isStation) {
            out.Stations.push_back(static_cast<int>(out.Vertices.size()));
            ++station;
        }
        out.Vertices.push_back(point);
    }
    return out;
}

}  // namespace Mivel
