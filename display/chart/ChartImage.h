#pragma once

#include "display/chart/ChartGeometry.h"
#include "display/chart/ChartPainter.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>

namespace Mivel {

// The chart as a window shows it, kept in an image that scrolls: the right
// edge of the plot is the last column complete, and each tick adds only the
// columns it completed.
class TChartImage {
public:
    // Draws everything afresh in an image of `size` at `scale`, up to
    // `latestTick`, with the scene's column width; its times read as a
    // clock's when `clockAtTickZero` gives the time of day at tick 0.
    void Redraw(QSize size, double scale, double ticksPerSecond, const TChartScene& scene, std::uint64_t latestTick,
                std::optional<double> clockAtTickZero = std::nullopt);
    // What an advance changed: the band that moves with time scrolled left
    // by `Scrolled` columns, then the columns `Drawn` and the times' labels
    // `Labels` drawn afresh.
    struct TChange {
        int Scrolled = 0;
        QRect Band;
        QRect Drawn;
        QRect Labels;
    };
    // Brings the image up to `latestTick`: scrolls by the columns completed
    // since and draws them. Nothing changes while no column is completed.
    TChange Advance(const TChartScene& scene, std::uint64_t latestTick);

    const QImage& Image() const { return Picture; }
    const TChartGeometry& Geometry() const { return Layout; }

private:
    // The last column complete after `tick`.
    std::int64_t LastColumn(const TChartScene& scene, std::uint64_t tick) const;
    void Scroll(int columns);

    QImage Picture;
    TChartGeometry Layout;
};

}  // namespace Mivel
