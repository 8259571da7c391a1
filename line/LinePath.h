#pragma once

#include "line/LineFile.h"

#include <vector>

namespace Mivel {

// A line's path: the polyline through its vertices, closed for a loop, and
// the distance of each vertex along it.
struct TLinePath {
    std::vector<TMapPoint> Vertices;
    bool Loop = false;
    // At[k] is vertex k's distance from vertex 0: the sum, in vertex order,
    // of std::hypot of the segments before it. A loop has one more entry,
    // the length again, for the segment that closes it.
    std::vector<double> At;
    double Length = 0;
};

TLinePath BuildLinePath(const std::vector<TMapPoint>& vertices, bool loop);

// Segments are numbered from 1: segment k leaves vertex k - 1.
int PathSegmentCount(const TLinePath& path);

// The segment holding distance s: a vertex belongs to the segment leaving it
// in vertex order, and the path's end to the last segment.
int SegmentAt(const TLinePath& path, double s);

// The point at distance s (0 to Length) along the path.
TMapPoint PointAt(const TLinePath& path, double s);

// The two ends of segment `segment`.
TMapPoint SegmentStart(const TLinePath& path, int segment);
TMapPoint SegmentEnd(const TLinePath& path, int segment);

}  // namespace Mivel
