#include "display/chart/ChartPicture.h"

#include <QFontMetrics>
#include <QIODevice>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace Mivel {

TChartGeometry WholeRunLayout(QSize size, std::uint64_t ticks, double ticksPerSecond, double length,
                              std::optional<double> clockAtTickZero, bool coming)
{
    TChartGeometry geometry = ChartLayout(size, 1);
    geometry.ClockAtTickZero = clockAtTickZero;
    // The last time's label stands whole right of the plot, where a window's
    // chart would show the time to come; what is to come runs a third as
    // long again as the run.
    const double end = static_cast<double>(ticks) / ticksPerSecond * (coming ? 4.0 / 3 : 1);
    const QString last = clockAtTickZero ? ChartClockText(*clockAtTickZero + end) : ChartTimeText(end);
    const int label = QFontMetrics(ChartFont(1)).horizontalAdvance(last);
    geometry.Plot.setWidth(std::max(1, geometry.Plot.width() - label));
    geometry.Length = length > 0 ? length : 1;
    geometry.TicksPerSecond = ticksPerSecond;
    geometry.AheadColumns = coming ? geometry.Plot.width() / 4 : 0;
    // Tick 0 in the plot's first column and the last tick in now's.
    geometry.TicksPerColumn = static_cast<double>(std::max<std::uint64_t>(ticks, 1))
                              / std::max(1, geometry.NowX() - geometry.Plot.left());
    return geometry;
}

QImage ChartPicture(const TChartGeometry& geometry, const TChartScene& scene)
{
    QImage picture(geometry.Size, QImage::Format_RGB32);
    DrawChart(picture, geometry, scene);
    return picture;
}

bool WriteChartSvg(const TChartGeometry& geometry, const TChartScene& scene, QIODevice& device)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(geometry.Size);
    svg.setViewBox(QRect(QPoint(0, 0), geometry.Size));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    DrawChart(painter, geometry, scene);
    return painter.end();
}

}  // namespace Mivel
