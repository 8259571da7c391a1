#pragma once

#include "display/chart/ChartGeometry.h"
#include "display/chart/ChartPainter.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <optional>

class QIODevice;

namespace Mivel {

// The chart of a whole run, from tick 0 at the plot's left edge to `ticks`
// at its right, in a picture of `size`; its samples are to be taken at its
// column width. Its times read as a clock's when `clockAtTickZero` gives the
// time of day at tick 0. With `coming`, the run ends three quarters across,
// as now stands in a window's chart, and the last quarter is left to what
// the timetable has in store.
TChartGeometry WholeRunLayout(QSize size, std::uint64_t ticks, double ticksPerSecond, double length,
                              std::optional<double> clockAtTickZero = std::nullopt, bool coming = false);

// The chart as pixels, exactly `geometry.Size`.
QImage ChartPicture(const TChartGeometry& geometry, const TChartScene& scene);

// The chart as SVG vectors into `device`, open for writing: every piece of
// every trace a path, the texts as text. False when painting on it cannot
// start; a failed write shows on the device.
bool WriteChartSvg(const TChartGeometry& geometry, const TChartScene& scene, QIODevice& device);

}  // namespace Mivel
