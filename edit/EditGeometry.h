#pragma once

#include "line/LineFile.h"

#include <optional>
#include <vector>

namespace Mivel {

// Where the pointer is on the lines being edited, in map pixels. A distance
// of `reach` or less counts as on.

// The vertex nearest to `point` within reach; the first of equals.
std::optional<int> VertexNear(const std::vector<TMapPoint>& vertices, TMapPoint point, double reach);

// The segment of the line nearest to `point` within reach, by the index of
// the vertex it leaves; on a loop the last one leaves the last vertex.
std::optional<int> SegmentNear(const TFileLine& line, TMapPoint point, double reach);

// The vertex of a line other than `line` nearest to `point` within reach,
// where a vertex dragged near it snaps to.
std::optional<TMapPoint> SnapTarget(const TLineFile& file, int line, TMapPoint point, double reach);

// `to` moved onto the nearest of the eight directions from `from` that are
// multiples of 45°; whole numbers stay whole.
TMapPoint AlongOctant(TMapPoint from, TMapPoint to);

// `point` brought onto a map of the given size, edges included.
TMapPoint OnMap(TMapPoint point, int width, int height);

}  // namespace Mivel
