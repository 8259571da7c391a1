#pragma once

#include "display/chart/ChartLine.h"
#include "display/chart/ChartSamples.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Mivel {

class TTrafficModel;

// The time of day, in seconds, at the chart's tick 0 (the model's first):
// nothing for a model without a clock. It holds until the model jumps.
std::optional<double> ChartClockAtTickZero(const TTrafficModel& model);

// What the time–distance chart keeps of what runs: every line's trains,
// whether or not a chart shows them. The trains of a line without trips are
// sampled after each tick; those of a line with trips, whose timetable
// tells where they stood at any tick, once a column, at its last tick. So
// that no tick pays for every line at once, each line with trips takes that
// sample at a tick of its own in the column after; CatchUp takes the samples
// still owed, so that a chart drawn at any tick shows the same.
class TChartRecorder {
public:
    // The lines of `model`, nothing sampled yet.
    explicit TChartRecorder(const TTrafficModel& model);

    int LineCount() const { return static_cast<int>(Lines.size()); }
    const TChartLine& Line(int index) const { return Lines[static_cast<std::size_t>(index)].Line; }
    const TChartSamples& Samples(int index) const { return Lines[static_cast<std::size_t>(index)].Samples; }
    // The model's number of the line's train `train` (from 0).
    int TrainNumber(int line, int train) const { return Lines[static_cast<std::size_t>(line)].FirstTrain + train; }

    // What line `index`'s timetable has in store from the tick `model` has
    // run to, through the `columns` columns after: a point a train in each,
    // at the column's last tick, or where a train leaves service in it,
    // from now on. Nothing for a line without trips.
    bool HasComing(const TTrafficModel& model, int index) const;
    TChartSamples Coming(const TTrafficModel& model, int index, int columns) const;

    // After each tick `model` runs.
    void Observe(const TTrafficModel& model);
    // Samples the lines with trips at the tick `model` shows too, for a
    // chart drawn now: its last column is still running.
    void CatchUp(const TTrafficModel& model);
    // Columns `ticks` wide from now on, the samples owed taken first.
    void SetTicksPerColumn(const TTrafficModel& model, double ticks);
    void ForgetBefore(std::uint64_t tick);

private:
    struct TRecordedLine {
        TChartLine Line;
        int FirstTrain = 1;
        TChartSamples Samples;
        bool Timetabled = false;
        std::uint64_t Sampled = 0;  // the tick a line with trips was last sampled at
        std::vector<int> Running;   // its trains in service then
        // The last tick of a column whose sample it has still to take, and
        // how many ticks after it the sample is taken.
        std::optional<std::uint64_t> Owed;
        double OwedDelay = 0;
    };

    void SampleTrips(const TTrafficModel& model, std::size_t index, std::uint64_t at);
    void TakeOwed(const TTrafficModel& model, std::size_t index);
    // Each line with trips its own share of a column's ticks.
    void SpreadDelays();

    std::vector<TRecordedLine> Lines;
};

}  // namespace Mivel
