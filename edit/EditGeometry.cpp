/*
 * Answers what a pointer position hits and where a dragged vertex goes. The searches start with
 * the reach as the best distance and narrow it with each hit, so one comparison serves both as the
 * limit and as the contest between candidates; an empty result means nothing was close enough.
 * AlongOctant and OnMap only compute a new point and know nothing of the lines.
 */
#include "edit/EditGeometry.h"

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

double Distance(TMapPoint a, TMapPoint b)
{
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

// From `point` to the nearest point of the segment from `a` to `b`.
double DistanceToSegment(TMapPoint point, TMapPoint a, TMapPoint b)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double squared = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a share of the segment, held to its ends. Two equal
    // ends would divide by zero, so t is then 0 and the distance is that to `a`.
    const double t = squared == 0 ? 0 : std::clamp(((point.X - a.X) * dx + (point.Y - a.Y) * dy) / squared, 0.0, 1.0);
    return Distance(point, {a.X + t * dx, a.Y + t * dy});
}

}  // namespace

std::optional<int> VertexNear(const std::vector<TMapPoint>& vertices, TMapPoint point, double reach)
{
    std::optional<int> nearest;
    double best = reach;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const double distance = Distance(vertices[k], point);
        // A distance equal to the reach still counts for the first hit, while a later vertex has
        // to be strictly nearer.
        if (distance <= best && !(nearest && distance == best)) {
            nearest = static_cast<int>(k);
            best = distance;
        }
    }
    return nearest;
}

std::optional<int> SegmentNear(const TFileLine& line, TMapPoint point, double reach)
{
    const std::size_t count = line.Vertices.size();
    // Four vertices make three segments, or four on a loop, whose last one wraps to vertex 0 by
    // the modulo below.
    const std::size_t segments = count < 2 ? 0 : line.Loop ? count : count - 1;
    std::optional<int> nearest;
    double best = reach;
    for (std::size_t k = 0; k < segments; ++k) {
        const double distance = DistanceToSegment(point, line.Vertices[k], line.Vertices[(k + 1) % count]);
        if (distance <= best && !(nearest && distance == best)) {
            nearest = static_cast<int>(k);
            best = distance;
        }
    }
    return nearest;
}

std::optional<TMapPoint> SnapTarget(const TLineFile& file, int line, TMapPoint point, double reach)
{
    std::optional<TMapPoint> target;
    double best = reach;
    for (std::size_t i = 0; i < file.Lines.size(); ++i) {
        if (static_cast<int>(i) == line)
            continue;
        const std::vector<TMapPoint>& vertices = file.Lines[i].Vertices;
        if (const std::optional<int> k = VertexNear(vertices, point, best)) {
            const TMapPoint found = vertices[static_cast<std::size_t>(*k)];
            // VertexNear also accepts a distance equal to `best`, so this test keeps the earlier
            // line's vertex on a tie.
            if (!target || Distance(found, point) < best) {
                target = found;
                best = Distance(found, point);
            }
        }
    }
    return target;
}

TMapPoint AlongOctant(TMapPoint from, TMapPoint to)
{
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    // tan 22.5° parts the horizontal from the diagonal, and the diagonal
    // from the vertical.
    constexpr double Tan22 = 0.41421356237309503;
    if (ay <= ax * Tan22)
        return {to.X, from.Y};
    if (ax <= ay * Tan22)
        return {from.X, to.Y};
    // The nearest point of the diagonal has the mean of both offsets on each axis: from (0, 0), a
    // point at (10, 6) goes to (8, 8). Rounding keeps whole coordinates whole where the mean is a
    // half.
    const double side = std::round((ax + ay) / 2);
    return {from.X + std::copysign(side, dx), from.Y + std::copysign(side, dy)};
}

TMapPoint OnMap(TMapPoint point, int width, int height)
{
    return {std::clamp(point.X, 0.0, static_cast<double>(width)), std::clamp(point.Y, 0.0, static_cast<double>(height))};
}

}  // namespace Mivel
