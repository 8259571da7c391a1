/*
 * Keeps a drawn chart current by moving its pixels left and repainting the strip that changed.
 * Redraw fixes the geometry and must come first; Advance then moves `OriginColumn`, scrolls the
 * picture and repaints its right end, still using the size, scale and column width of the last
 * Redraw, so a change in these needs another.
 */
#include "display/chart/ChartImage.h"

#include <cstring>

namespace Mivel {

std::int64_t TChartImage::LastColumn(const TChartScene& scene, std::uint64_t tick) const
{
    // The next tick's column may still be filling; the one before it is complete.
    return scene.Samples.Column(tick + 1) - 1;
}

void TChartImage::Redraw(QSize size, double scale, double ticksPerSecond, const TChartScene& scene,
                         std::uint64_t latestTick, std::optional<double> clockAtTickZero)
{
    Layout = ChartLayout(size, scale);
    Layout.Length = scene.Line.Length > 0 ? scene.Line.Length : 1;
    Layout.TicksPerColumn = scene.Samples.TicksPerColumn();
    Layout.TicksPerSecond = ticksPerSecond;
    Layout.ClockAtTickZero = clockAtTickZero;
    // What is to come takes the plot's last quarter.
    Layout.AheadColumns = scene.Coming ? Layout.Plot.width() / 4 : 0;
    // Puts the last complete column at NowX(), which needs `AheadColumns` set first: with now 299
    // columns into the plot and column 1000 complete, the origin is 701.
    Layout.OriginColumn = LastColumn(scene, latestTick) - (Layout.NowX() - Layout.Plot.left());
    if (Picture.size() != size)
        Picture = QImage(size, QImage::Format_RGB32);
    DrawChart(Picture, Layout, scene);
}

TChartImage::TChange TChartImage::Advance(const TChartScene& scene, std::uint64_t latestTick)
{
    const std::int64_t shown = Layout.OriginColumn + (Layout.NowX() - Layout.Plot.left());
    const std::int64_t columns = LastColumn(scene, latestTick) - shown;
    if (columns <= 0 || Picture.isNull())
        return {};
    const QRect band = Layout.Band();
    Layout.OriginColumn += columns;
    // After a plot's width or more, no trace shown is worth keeping, so the whole band counts as
    // fresh and Scroll moves nothing.
    const int fresh = columns >= Layout.Plot.width() ? band.width() : static_cast<int>(columns);
    Scroll(fresh);
    // The columns shown last before come again, as far as a trace drawn
    // through them reaches: the traces run from them into the new ones.
    const int fromX = Layout.NowX() - fresh - static_cast<int>(ChartTraceReach(Layout.Scale));
    DrawChartBand(Picture, Layout, scene, fromX, Layout.Size.width());
    return {fresh, band, QRect(fromX, band.top(), Layout.Size.width() - fromX, band.height()).intersected(band),
            ChartTimeLabelRows(Layout)};
}

void TChartImage::Scroll(int columns)
{
    const QRect band = Layout.Band();
    const int kept = band.width() - columns;
    if (kept <= 0)
        return;
    const int bytes = Picture.depth() / 8;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        uchar* row = Picture.scanLine(y) + band.left() * bytes;
        // Source and destination may overlap, hence memmove; the columns uncovered at the right
        // keep old pixels until DrawChartBand paints them.
        std::memmove(row, row + columns * bytes, static_cast<std::size_t>(kept) * bytes);
    }
}

}  // namespace Mivel
