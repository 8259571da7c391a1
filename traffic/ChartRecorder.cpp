/*
 * Collects where the trains of each line stood, for a chart of distance against time. Lines
 * without trips are sampled directly in Observe. For lines with trips, Observe notes a column's
 * last tick as owed, and TakeOwed, SampleTrips and then SampleTimetable turn it into points by
 * asking the model's Planned about ticks already past. Coming puts future ticks through the same
 * SampleTimetable, into samples of its own. Observe has to run after each tick, as it finds a
 * column's end by comparing that tick with the next.
 */
#include "traffic/ChartRecorder.h"

#include "traffic/TrafficModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Mivel {

namespace {

// A line's stations; the termini of a line that has none, as the city line.
TChartLine ChartLineOf(const TLineView& view)
{
    TChartLine line;
    line.Colour = view.Colour;
    line.Length = view.Length;
    line.Loop = view.Loop;
    line.Trains = view.Trains;
    for (const TLineView::TStop& station : view.Stations)
        line.Stops.push_back({station.Along, station.Name});
    if (line.Stops.empty() && !view.Loop) {
        line.Stops.push_back({0, QCoreApplication::translate("ChartLine", "Start terminus")});
        line.Stops.push_back({view.Length, QCoreApplication::translate("ChartLine", "Far terminus")});
    }
    return line;
}

// Samples the trains of line `line`, which runs trips, into `samples` at
// `to` ticks from the tick `model` shows, with every train in service since
// `from`: one that left service in between keeps its last place, at its
// last tick, so that a column shows every train that ran in it. `running`
// holds the trains in service at the sample before, and then at this one.
void SampleTimetable(const TTrafficModel& model, int line, std::int64_t from, std::int64_t to,
                     std::vector<int>& running, TChartSamples& samples)
{
    const auto now = static_cast<std::int64_t>(model.Ticks());
    const auto at = [now](std::int64_t ahead) { return static_cast<std::uint64_t>(now + ahead); };
    const std::vector<TTrafficModel::TPlannedTrain> planned = model.Planned(line, from, to);
    const auto byTrain = [](const TTrafficModel::TPlannedTrain& train, int number) { return train.Train < number; };
    for (const int train : running) {
        // The binary search relies on Planned listing trains in ascending order of Train. A train
        // in service at the last sample but not planned since `from` has ended, and the empty
        // sample at `to` closes its trace.
        const auto found = std::lower_bound(planned.begin(), planned.end(), train, byTrain);
        if (found == planned.end() || found->Train != train)
            samples.Observe(at(to), train, std::nullopt);
    }
    running.clear();
    for (const TTrafficModel::TPlannedTrain& train : planned) {
        // A trace breaks where a loop's train passes vertex 0: its column
        // keeps where the train stood before.
        if (train.BeforePass && *train.BeforePass >= from)
            samples.ObserveAfter(at(*train.BeforePass), train.Train, train.AlongBeforePass, false);
        // With `to` at -3 and a train that ends at -10, the point goes at -10 and an empty sample
        // at -3. The train is then left out of `running`, so the next call does not close it
        // again.
        samples.ObserveAfter(at(std::min(to, train.LastAhead)), train.Train, train.Along, train.BeforePass.has_value());
        if (train.LastAhead >= to)
            running.push_back(train.Train);
        else
            samples.Observe(at(to), train.Train, std::nullopt);
    }
}

}  // namespace

std::optional<double> ChartClockAtTickZero(const TTrafficModel& model)
{
    const std::optional<TServiceClock> clock = model.Clock();
    if (!clock)
        return std::nullopt;
    // TickInterval is in milliseconds: at 10, a second has 100 ticks. A clock at 2,880,000
    // hundredths (08:00) after 6,000 ticks gives 28,800 - 60 = 28,740 seconds for tick 0.
    const double ticksPerSecond = 1000.0 / model.TickInterval();
    return static_cast<double>(clock->Centiseconds) / 100 - static_cast<double>(model.Ticks()) / ticksPerSecond;
}

TChartRecorder::TChartRecorder(const TTrafficModel& model)
{
    for (int index = 0; index < model.LineCount(); ++index) {
        const TLineView view = model.Line(index);
        // Sampled starts at the model's present tick, so the first sample of a line with trips
        // covers just the ticks after it.
        Lines.push_back({ChartLineOf(view), view.FirstTrain, TChartSamples(view.Trains, view.Length, view.Loop),
                         model.LineTimetabled(index), model.Ticks(), {}, std::nullopt, 0});
    }
    SpreadDelays();
}

void TChartRecorder::SpreadDelays()
{
    const auto timetabled =
        std::count_if(Lines.begin(), Lines.end(), [](const TRecordedLine& line) { return line.Timetabled; });
    double share = 0;
    for (TRecordedLine& line : Lines) {
        if (!line.Timetabled)
            continue;
        // Three such lines and columns of 100 ticks give delays of 0, 33 and 66. `share` stays
        // below the number of lines with trips, so a delay is shorter than a column.
        line.OwedDelay = std::floor(share * line.Samples.TicksPerColumn() / static_cast<double>(timetabled));
        ++share;
    }
}

void TChartRecorder::Observe(const TTrafficModel& model)
{
    const std::uint64_t tick = model.Ticks();
    for (std::size_t index = 0; index < Lines.size(); ++index) {
        TRecordedLine& line = Lines[index];
        if (!line.Timetabled) {
            for (int train = 0; train < line.Line.Trains; ++train)
                line.Samples.Observe(tick, train, model.Along(line.FirstTrain + train));
            continue;
        }
        // `tick` is the last of its column when the next tick falls in another. Owed has room for
        // one tick, so an earlier one is taken before it is overwritten. With a delay of 0 the new
        // one is taken in this same call.
        if (line.Samples.Column(tick + 1) != line.Samples.Column(tick)) {
            TakeOwed(model, index);
            line.Owed = tick;
        }
        if (line.Owed && static_cast<double>(tick - *line.Owed) >= line.OwedDelay)
            TakeOwed(model, index);
    }
}

void TChartRecorder::CatchUp(const TTrafficModel& model)
{
    for (std::size_t index = 0; index < Lines.size(); ++index) {
        if (Lines[index].Timetabled) {
            // The owed tick goes first: sampling up to now would move Sampled past it, and
            // SampleTrips would then skip the column's end.
            TakeOwed(model, index);
            SampleTrips(model, index, model.Ticks());
        }
    }
}

void TChartRecorder::TakeOwed(const TTrafficModel& model, std::size_t index)
{
    TRecordedLine& line = Lines[index];
    if (line.Owed)
        SampleTrips(model, index, *std::exchange(line.Owed, std::nullopt));
}

void TChartRecorder::SampleTrips(const TTrafficModel& model, std::size_t index, std::uint64_t at)
{
    TRecordedLine& line = Lines[index];
    if (line.Sampled >= at)
        return;
    const auto now = static_cast<std::int64_t>(model.Ticks());
    // With now 250, Sampled 99 and `at` 199, the stretch runs from -150 to -51, that is ticks 100
    // to 199, and joins the one before without gap or overlap.
    const auto since = static_cast<std::int64_t>(line.Sampled) + 1 - now;
    SampleTimetable(model, static_cast<int>(index), since, static_cast<std::int64_t>(at) - now, line.Running,
                    line.Samples);
    line.Sampled = at;
}

bool TChartRecorder::HasComing(const TTrafficModel& model, int index) const
{
    return model.LineTimetabled(index);
}

TChartSamples TChartRecorder::Coming(const TTrafficModel& model, int index, int columns) const
{
    const TChartSamples& kept = Samples(index);
    const TChartLine& line = Line(index);
    TChartSamples coming(line.Trains, line.Length, line.Loop);
    coming.SetTicksPerColumn(kept.TicksPerColumn());
    const std::uint64_t now = model.Ticks();
    const std::int64_t nowColumn = kept.Column(now);
    std::vector<int> running;
    std::int64_t sampled = -1;  // so that the first sample is of now alone
    for (int k = 0; k <= columns; ++k) {
        // The last tick of column nowColumn + k, counted from now. With 100-tick columns, now 250
        // and nowColumn 2, k = 1 gives 400 - 1 - 250 = 149, which is tick 399; its stretch also
        // takes in the rest of the present column. Rounding up serves fractional widths: a column
        // that ends at 7.5 has 7 as its last tick.
        const std::int64_t ahead =
            k == 0 ? 0
                   : static_cast<std::int64_t>(std::ceil(static_cast<double>(nowColumn + k + 1) * kept.TicksPerColumn()))
                         - 1 - static_cast<std::int64_t>(now);
        SampleTimetable(model, index, sampled + 1, ahead, running, coming);
        sampled = ahead;
    }
    return coming;
}

void TChartRecorder::SetTicksPerColumn(const TTrafficModel& model, double ticks)
{
    for (std::size_t index = 0; index < Lines.size(); ++index) {
        TakeOwed(model, index);
        Lines[index].Samples.SetTicksPerColumn(ticks);
    }
    // The delays are shares of a column's width, so they are worked out once the samples have the
    // new one.
    SpreadDelays();
}

void TChartRecorder::ForgetBefore(std::uint64_t tick)
{
    for (TRecordedLine& line : Lines)
        line.Samples.ForgetBefore(tick);
}

}  // namespace Mivel
