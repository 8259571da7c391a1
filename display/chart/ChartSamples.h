#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Mivel {

// Where a train stood after a tick, as the chart keeps it.
struct TChartPoint {
    std::uint64_t Tick = 0;
    double Along = 0;
    bool Joined = false;  // its trace runs to it from the point before
    bool Turn = false;    // the train turned here: its column keeps this point
};

// The traces of one line's trains: at most one point a train in each column
// of the chart, however many ticks a column spans. A column keeps the last
// tick it saw of a train, or the tick where the train turned in it, so that
// a trace reaches the termini. A trace breaks where its train does not run
// or is off the line, and where a loop's train passes vertex 0; it breaks
// at a column's edge, so that the column keeps the end of the piece before.
class TChartSamples {
public:
    TChartSamples(int trains, double length, bool loop);

    int Trains() const { return static_cast<int>(Traces.size()); }
    double TicksPerColumn() const { return ColumnTicks; }
    // Columns `ticks` wide from now on; the points kept are thinned to one a
    // column of the new width.
    void SetTicksPerColumn(double ticks);
    std::int64_t Column(std::uint64_t tick) const;

    // Where train `train` stands after tick `tick`, ticks coming in order:
    // nothing when it does not run or is off the line. Seen tick by tick, a
    // loop's train that moved over half the loop passed vertex 0.
    void Observe(std::uint64_t tick, int train, std::optional<double> along);
    // The same, for a train seen further apart than a tick: whether it
    // passed vertex 0 since it was seen before is told.
    void ObserveAfter(std::uint64_t tick, int train, double along, bool passedStart);
    // Drops the points that no trace from `tick` on needs.
    void ForgetBefore(std::uint64_t tick);

    // By increasing tick.
    const std::deque<TChartPoint>& Points(int train) const;

private:
    // The last tick a train was seen at, to tell a turn and a pass of vertex 0.
    struct TSeen {
        bool Running = false;
        std::uint64_t Tick = 0;
        double Along = 0;
        int Motion = 0;          // the way it last moved: 1, -1, or 0 when not known
        bool BreakNext = true;   // the next point kept starts a piece
    };

    const double Length;
    const bool Loop;
    double ColumnTicks = 1;
    // Made for a train once it has points, and dropped once it has none
    // again: a day's timetable has a hundred thousand trains, most of them
    // out of the span at any time.
    std::vector<std::unique_ptr<std::deque<TChartPoint>>> Traces;
    std::vector<TSeen> Seen;
};

}  // namespace Mivel
