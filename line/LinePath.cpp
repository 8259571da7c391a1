/*
 * Measures a polyline once and then finds points on it by distance. BuildLinePath stores the
 * vertices and the loop flag first, because the segment helpers read both, and then sums the
 * distances into At. PointAt asks SegmentAt for the segment and interpolates between its ends.
 */
#include "line/LinePath.h"

#include <algorithm>
#include <cmath>

namespace Mivel {

TLinePath BuildLinePath(const std::vector<TMapPoint>& vertices, bool loop)
{
    TLinePath path;
    path.Vertices = vertices;
    path.Loop = loop;
    const int segments = PathSegmentCount(path);
    path.At.reserve(static_cast<std::size_t>(segments) + 1);
    double along = 0;
    path.At.push_back(along);
    for (int k = 1; k <= segments; ++k) {
        const TMapPoint a = SegmentStart(path, k);
        const TMapPoint b = SegmentEnd(path, k);
        along += std::hypot(b.X - a.X, b.Y - a.Y);
        path.At.push_back(along);
    }
    path.Length = along;
    return path;
}

int PathSegmentCount(const TLinePath& path)
{
    const int vertices = static_cast<int>(path.Vertices.size());
    return path.Loop ? vertices : vertices - 1;
}

int SegmentAt(const TLinePath& path, double s)
{
    // The last vertex whose distance is at most s starts the segment; the
    // path's end belongs to the segment before it.
    const int segments = PathSegmentCount(path);
    const auto first = path.At.begin();
    // The search leaves out At's last entry, so the path's end stays in the last segment. With At
    // 0, 10, 30, a distance of 10 or of 30 gives segment 2.
    const auto after = std::upper_bound(first, first + segments, s);
    return std::max(1, static_cast<int>(after - first));
}

TMapPoint PointAt(const TLinePath& path, double s)
{
    const int segment = SegmentAt(path, s);
    const TMapPoint a = SegmentStart(path, segment);
    const TMapPoint b = SegmentEnd(path, segment);
    const double start = path.At[static_cast<std::size_t>(segment) - 1];
    const double length = path.At[static_cast<std::size_t>(segment)] - start;
    // Relies on the segment having a length, which CheckRepeatedVertices demands of a file's
    // lines.
    const double t = (s - start) / length;
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

TMapPoint SegmentStart(const TLinePath& path, int segment)
{
    return path.Vertices[static_cast<std::size_t>(segment) - 1];
}

TMapPoint SegmentEnd(const TLinePath& path, int segment)
{
    // The remainder closes a loop: with three vertices, segment 3 ends at vertex 0.
    return path.Vertices[static_cast<std::size_t>(segment) % path.Vertices.size()];
}

}  // namespace Mivel
