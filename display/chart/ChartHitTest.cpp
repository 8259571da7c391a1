/*
 * Finds the traces near a point by measuring the distance to each drawn segment in image pixels.
 * The point's reach is first turned into a range of ticks, which a binary search uses to skip most
 * of each train's samples. Each train gives at most one hit, its nearest place, and the hits are
 * sorted by distance at the end. The samples of a train must be in tick order for the search to
 * hold.
 */
#include "display/chart/ChartHitTest.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace Mivel {

namespace {

// The point of segment `from`-`to` nearest `at`, as a fraction of the way.
double NearestFraction(QPointF from, QPointF to, QPointF at)
{
    const QPointF way = to - from;
    const double length = QPointF::dotProduct(way, way);
    // A lone point is passed as both ends, and would otherwise divide by zero here.
    if (length == 0)
        return 0;
    return std::clamp(QPointF::dotProduct(at - from, way) / length, 0.0, 1.0);
}

}  // namespace

std::vector<TChartHit> TracesAt(const TChartGeometry& geometry, const TChartSamples& samples, QPointF at, double reach)
{
    std::vector<TChartHit> hits;
    const QRect& plot = geometry.Plot;
    // The reach widens the plot upwards and downwards but not sideways, so a trace along its top
    // or bottom edge can be hit from just outside.
    if (at.x() < plot.left() || at.x() > plot.left() + plot.width() || at.y() < plot.top() - reach
        || at.y() > plot.bottom() + reach)
        return hits;
    const double fromTick = geometry.TickAt(at.x() - reach);
    const double toTick = geometry.TickAt(at.x() + reach);
    for (int train = 0; train < samples.Trains(); ++train) {
        const std::deque<TChartPoint>& points = samples.Points(train);
        auto point = std::lower_bound(points.begin(), points.end(), fromTick,
                                      [](const TChartPoint& p, double tick) { return p.Tick < tick; });
        // The segment that crosses into the range begins at the point before it.
        if (point != points.begin())
            --point;
        std::optional<TChartHit> best;
        for (; point != points.end() && static_cast<double>(point->Tick) <= toTick + geometry.TicksPerColumn; ++point) {
            // A piece's first point stands alone or begins a segment.
            const bool segment = std::next(point) != points.end() && std::next(point)->Joined;
            const TChartPoint& next = segment ? *std::next(point) : *point;
            const QPointF from(geometry.X(static_cast<double>(point->Tick)), geometry.Y(point->Along));
            const QPointF to(geometry.X(static_cast<double>(next.Tick)), geometry.Y(next.Along));
            const double fraction = NearestFraction(from, to, at);
            const QPointF nearest = from + fraction * (to - from);
            const double distance = QLineF(nearest, at).length();
            if (distance <= reach && (!best || distance < best->Distance)) {
                // The same fraction serves for pixels, ticks and distance, as both axes are
                // linear: a quarter of the way from tick 100 to 200 is tick 125.
                const double tick = point->Tick + fraction * (static_cast<double>(next.Tick) - point->Tick);
                best = TChartHit{train, tick, point->Along + fraction * (next.Along - point->Along), distance};
            }
        }
        if (best)
            hits.push_back(*best);
    }
    std::sort(hits.begin(), hits.end(), [](const TChartHit& a, const TChartHit& b) { return a.Distance < b.Distance; });
    return hits;
}

}  // namespace Mivel
