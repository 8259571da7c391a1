/*
 * Thins the ticks a train is seen at into a trace for drawing, one point a column. Observe works
 * out whether a loop's train passed vertex 0 and hands on to ObserveAfter, which compares the
 * sighting with the train's entry in Seen and then adds, moves or skips a point. A break waits in
 * Seen until a new column opens. SetTicksPerColumn applies the same column rules to points already
 * kept.
 */
#include "display/chart/ChartSamples.h"

#include <cmath>

namespace Mivel {

TChartSamples::TChartSamples(int trains, double length, bool loop)
    : Length(length), Loop(loop), Traces(static_cast<std::size_t>(trains)), Seen(static_cast<std::size_t>(trains))
{
}

// Trains without a trace share one empty deque. A reference to a real trace ends when ForgetBefore
// drops that trace.
const std::deque<TChartPoint>& TChartSamples::Points(int train) const
{
    static const std::deque<TChartPoint> None;
    const std::unique_ptr<std::deque<TChartPoint>>& trace = Traces[static_cast<std::size_t>(train)];
    return trace ? *trace : None;
}

std::int64_t TChartSamples::Column(std::uint64_t tick) const
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(tick) / ColumnTicks));
}

void TChartSamples::SetTicksPerColumn(double ticks)
{
    if (ticks == ColumnTicks)
        return;
    // Ticks dropped earlier are gone, so narrower columns bring no detail back.
    ColumnTicks = ticks;
    for (const std::unique_ptr<std::deque<TChartPoint>>& kept : Traces) {
        if (!kept)
            continue;
        std::deque<TChartPoint>& trace = *kept;
        std::deque<TChartPoint> thinned;
        bool breakNext = false;
        for (const TChartPoint& point : trace) {
            const bool sameColumn = !thinned.empty() && Column(thinned.back().Tick) == Column(point.Tick);
            if (!sameColumn) {
                thinned.push_back(point);
                if (breakNext)
                    thinned.back().Joined = false;
                breakNext = false;
            } else if (!point.Joined) {
                // A piece begins where the one before ended: it starts in the next column.
                breakNext = true;
            } else if (!breakNext && !thinned.back().Turn) {
                // The later point takes over the column but keeps the earlier one's Joined, which
                // tells whether the trace reaches this column from the point before.
                thinned.back() = {point.Tick, point.Along, thinned.back().Joined, point.Turn};
            }
        }
        trace = std::move(thinned);
    }
}

void TChartSamples::Observe(std::uint64_t tick, int train, std::optional<double> along)
{
    TSeen& seen = Seen[static_cast<std::size_t>(train)];
    if (!along) {
        seen = TSeen{};
        return;
    }
    // A train moves far less than half a loop in a tick: a longer move is a
    // pass of vertex 0.
    ObserveAfter(tick, train, *along, seen.Running && Loop && std::abs(*along - seen.Along) > Length / 2);
}

void TChartSamples::ObserveAfter(std::uint64_t tick, int train, double along, bool passedStart)
{
    TSeen& seen = Seen[static_cast<std::size_t>(train)];
    std::unique_ptr<std::deque<TChartPoint>>& kept = Traces[static_cast<std::size_t>(train)];
    if (!kept)
        kept = std::make_unique<std::deque<TChartPoint>>();
    std::deque<TChartPoint>& trace = *kept;
    if (!seen.Running || passedStart) {
        seen.BreakNext = true;
        seen.Motion = 0;
    } else if (along != seen.Along) {
        const int motion = along > seen.Along ? 1 : -1;
        // Seen at 5, 8 and 6 on ticks 21, 22 and 23 of one column, the train turned at tick 22:
        // that point is marked on tick 23, and the test below then keeps tick 23 from overwriting
        // it.
        if (seen.Motion != 0 && motion != seen.Motion && !trace.empty() && trace.back().Tick == seen.Tick)
            trace.back().Turn = true;
        seen.Motion = motion;
    }
    seen.Running = true;
    seen.Tick = tick;
    seen.Along = along;

    if (trace.empty() || Column(trace.back().Tick) != Column(tick)) {
        trace.push_back({tick, along, !seen.BreakNext, false});
        seen.BreakNext = false;
    } else if (!seen.BreakNext && !trace.back().Turn) {
        trace.back().Tick = tick;
        trace.back().Along = along;
    }
}

void TChartSamples::ForgetBefore(std::uint64_t tick)
{
    // A point before `tick` is kept while its trace runs on from it past `tick`.
    for (std::unique_ptr<std::deque<TChartPoint>>& kept : Traces) {
        if (!kept)
            continue;
        std::deque<TChartPoint>& trace = *kept;
        // With joined points at ticks 10, 20 and 30 and `tick` 25, 10 goes and 20 stays to carry
        // the line to 30.
        while (!trace.empty() && trace[0].Tick < tick
               && (trace.size() < 2 || !trace[1].Joined || trace[1].Tick < tick))
            trace.pop_front();
        if (trace.empty())
            kept.reset();
    }
}

}  // namespace Mivel
