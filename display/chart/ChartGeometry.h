#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

namespace Mivel {

// Where a chart's parts stand in its image, and the time and distance each
// pixel of its plot shows: time left to right, one column of pixels after
// another, and distance along the line top to bottom. In image pixels,
// `Scale` of them to a pixel of the chart's design.
struct TChartGeometry {
    QSize Size;
    double Scale = 1;
    QRect Plot;                     // where the traces run
    double Length = 1;              // the distance at the plot's bottom
    double TicksPerColumn = 1;
    std::int64_t OriginColumn = 0;  // the column at the plot's left edge
    double TicksPerSecond = 100;
    // The time of day at tick 0, in seconds, for a model that keeps a clock:
    // the times then read as the clock's.
    std::optional<double> ClockAtTickZero;
    // The plot's last columns, right of now, where what a timetable has in
    // store is shown.
    int AheadColumns = 0;

    // The column of now: the last complete one.
    int NowX() const { return Plot.left() + Plot.width() - 1 - AheadColumns; }

    double X(double tick) const { return Plot.left() + tick / TicksPerColumn - static_cast<double>(OriginColumn); }
    double Y(double along) const { return Plot.top() + 0.5 + along / Length * (Plot.height() - 1); }
    double TickAt(double x) const { return (x - Plot.left() + static_cast<double>(OriginColumn)) * TicksPerColumn; }
    double AlongAt(double y) const { return (y - Plot.top() - 0.5) / (Plot.height() - 1) * Length; }
    // What moves with time: the plot and the times under it, to the right edge.
    QRect Band() const { return {Plot.left(), 0, Size.width() - Plot.left(), Size.height()}; }
};

// A chart of `size` image pixels at `scale`: the stations' names left of the
// plot, the times under it.
TChartGeometry ChartLayout(QSize size, double scale);

}  // namespace Mivel
