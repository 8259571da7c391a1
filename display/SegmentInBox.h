#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>
#include <utility>

namespace Mivel {

// The part of `segment` inside `box`, as the fractions of it where it enters
// and leaves (Liang-Barsky); nothing when it misses.
std::optional<std::pair<double, double>> SegmentInBox(const QLineF& segment, const QRectF& box);

}  // namespace Mivel
