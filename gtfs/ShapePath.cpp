#include "gtfs/ShapePath.h"

#include "gtfs/BendKeeper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Mivel {

namespace {

// Metres of the world: far below any map's pixel, well above a shape's
// rounding.
constexpr double ShapeTolerance = 0.5;
// The places are found among stops × segments; a shape longer than that
// allows is thinned first.
constexpr std::size_t MaxCells = std::size_t{8} << 20;

struct TPlace {
    std::size_t Segment = 0;  // from shape point Segment to Segment + 1
    double Along = 0;         // 0 to 1 along it
};

TWorldPoint At(const std::vector<TWorldPoint>& shape, const TPlace& place)
{
    const TWorldPoint& a = shape[place.Segment];
    const TWorldPoint& b = shape[place.Segment + 1];
    return {a.X + (b.X - a.X) * place.Along, a.Y + (b.Y - a.Y) * place.Along};
}

// Projects the point on the segment's line and clamps it to the ends; `distance` is an output. On
// the segment (0, 0) to (10, 0), the point (13, 4) projects to 1.3, is clamped to 1 and lies 5
// away.
TPlace Nearest(const std::vector<TWorldPoint>& shape, std::size_t segment, const TWorldPoint& point, double& distance)
{
    const TWorldPoint& a = shape[segment];
    const TWorldPoint& b = shape[segment + 1];
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    // A segment of no length would divide by zero, so its start is taken.
    double along = length2 > 0 ? ((point.X - a.X) * dx + (point.Y - a.Y) * dy) / length2 : 0;
    along = std::clamp(along, 0.0, 1.0);
    const TPlace place{segment, along};
    const TWorldPoint on = At(shape, place);
    distance = std::hypot(point.X - on.X, point.Y - on.Y);
    return place;
}

// Drops the points that lie within `tolerance` of the line through their
// neighbours kept (Douglas-Peucker), and repeated points.
std::vector<TWorldPoint> Thinned(const std::vector<TWorldPoint>& points, double tolerance)
{
    std::vector<bool> kept(points.size());
    kept.front() = kept.back() = true;
    std::vector<TPlanePoint> plane;
    plane.reserve(points.size());
    for (const TWorldPoint& point : points)
        plane.push_back({point.X, point.Y});
    TBendKeeper(std::move(plane)).KeepBetween(0, points.size() - 1, tolerance, kept);
    std::vector<TWorldPoint> thinned;
    for (std::size_t k = 0; k < points.size(); ++k)
        if (kept[k] && (thinned.empty() || !(thinned.back() == points[k])))
            thinned.push_back(points[k]);
    return thinned;
}

}  // namespace

TWorldPath StraightPath(const std::vector<TWorldPoint>& stops)
{
    TWorldPath path;
    path.Points = stops;
    for (std::size_t i = 0; i < stops.size(); ++i)
        path.Stations.push_back(i);
    path.Straight = true;
    return path;
}

TWorldPath ShapePath(const std::vector<TWorldPoint>& stops, std::vector<TWorldPoint> shape)
{
    shape = Thinned(shape, ShapeTolerance);
    if (shape.size() < 2)
        return StraightPath(stops);
    // Tries 2, 8, 32 and so on: 30 stops on 300000 points make 9000000 cells, above the 8388608
    // allowed, so the shape is thinned again at 2.
    for (double tolerance = ShapeTolerance * 4; stops.size() * shape.size() > MaxCells; tolerance *= 4)
        shape = Thinned(shape, tolerance);
    const std::size_t segments = shape.size() - 1;
    const std::size_t count = stops.size();

    // cost[j]: the least total distance of the stops so far, the last on
    // segment j; from[i][j]: the segment of stop i - 1 on that best way.
    std::vector<double> cost(segments);
    std::vector<double> next(segments);
    std::vector<std::vector<std::uint32_t>> from(count, std::vector<std::uint32_t>(segments));
    for (std::size_t j = 0; j < segments; ++j)
        Nearest(shape, j, stops[0], cost[j]);
    for (std::size_t i = 1; i < count; ++i) {
        double best = std::numeric_limits<double>::infinity();
        std::uint32_t bestSegment = 0;
        // `best` is the least cost on segments 0 to j, which keeps a stop from going back and
        // saves an inner loop over the earlier segments. With cost {3, 1, 5} and distances {2, 4,
        // 0}, next becomes {5, 5, 1} and from[i] {0, 1, 1}. On a tie the earlier segment stays.
        for (std::size_t j = 0; j < segments; ++j) {
            if (cost[j] < best) {
                best = cost[j];
                bestSegment = static_cast<std::uint32_t>(j);
            }
            double distance = 0;
            Nearest(shape, j, stops[i], distance);
            next[j] = best + distance;
            from[i][j] = bestSegment;
        }
        std::swap(cost, next);
    }
    std::vector<TPlace> places(count);
    std::size_t segment = static_cast<std::size_t>(std::min_element(cost.begin(), cost.end()) - cost.begin());
    // Walks from the last stop's cheapest segment back to the first; the value read from row 0 is
    // not used.
    for (std::size_t i = count; i-- > 0;) {
        places[i].Segment = segment;
        segment = from[i][segment];
    }
    TWorldPath path;
    for (std::size_t i = 0; i < count; ++i) {
        double distance = 0;
        places[i] = Nearest(shape, places[i].Segment, stops[i], distance);
        // Two stops on one segment keep their order.
        if (i > 0 && places[i].Segment == places[i - 1].Segment)
            places[i].Along = std::max(places[i].Along, places[i - 1].Along);
        const TWorldPoint place = At(shape, places[i]);
        path.Farthest = std::max(path.Farthest, GroundDistance(place, stops[i]));
        if (i > 0)
            for (std::size_t k = places[i - 1].Segment + 1; k <= places[i].Segment; ++k)
                path.Points.push_back(shape[k]);
        // Taken before the place is pushed, so it is the place's own index, after the shape's
        // corners passed since the stop before: from segment 2 to 4 these are shape points 3 and
        // 4.
        path.Stations.push_back(path.Points.size());
        path.Points.push_back(place);
    }
    return path;
}

}  // namespace Mivel
