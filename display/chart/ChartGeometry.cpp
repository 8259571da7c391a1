#include "display/chart/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

// In pixels of the chart's design.
constexpr int TopMargin = 9;      // half a name above the first station
constexpr int BottomMargin = 30;  // the times, and the line's chooser beside them
constexpr int RightMargin = 12;
constexpr int NamesMin = 60;
constexpr int NamesMax = 170;

}  // namespace

TChartGeometry ChartLayout(QSize size, double scale)
{
    const auto scaled = [scale](double pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    const int names = std::clamp(static_cast<int>(size.width() * 0.14), scaled(NamesMin), scaled(NamesMax));
    TChartGeometry geometry;
    geometry.Size = size;
    geometry.Scale = scale;
    geometry.Plot = QRect(names, scaled(TopMargin), std::max(1, size.width() - names - scaled(RightMargin)),
                          std::max(2, size.height() - scaled(TopMargin) - scaled(BottomMargin)));
    return geometry;
}

}  // namespace Mivel
