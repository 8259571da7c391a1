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

}  // namespace

std::optional<double> ChartClockAtTickZero(const TTrafficModel& model)
{
    const std::optional<TServiceClock> clock = model.Clock();
    if (!clock)
        return std::nullopt;
    const double ticksPerSecond = 1000.0 / model.TickInterval();
    return static_cast<double>(clock->Centiseconds) / 100 - static_cast<double>(model.Ticks()) / ticksPerSecond;
}

TChartRecorder::TChartRecorder(const TTrafficModel& model)
{
    for (int index = 0; index < model.LineCount(); ++index) {
        const TLineView view = model.Line(index);
        Lines.push_back({ChartLineOf(view), view.FirstTrain, TChartSamples(view.Trains, view.Length, view.Loop)});
    }
}

void TChartRecorder::Observe(const TTrafficModel& model)
{
    const std::uint64_t tick = model.Ticks();
    // Only the trains running now or at the last tick are asked about: the
    // others have nothing to add, and a timetable's trips out of service are
    // many.
    std::vector<int> running = model.RunningTrains();
    std::vector<int> asked = running;
    asked.insert(asked.end(), Running.begin(), Running.end());
    std::sort(asked.begin(), asked.end());
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    auto line = Lines.begin();
    for (const int number : asked) {
        while (line != Lines.end() && number >= line->FirstTrain + line->Line.Trains)
            ++line;
        if (line == Lines.end())
            break;
        if (number >= line->FirstTrain)
            line->Samples.Observe(tick, number - line->FirstTrain, model.Along(number));
    }
    Running = std::move(running);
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
    // In service at the point before: a train that leaves service before
    // the next keeps its last place, in the column where it stops.
    std::vector<TTrafficModel::TPlannedTrain> before;
    std::uint64_t beforeTick = now;
    for (int k = 0; k <= columns; ++k) {
        const std::uint64_t tick =
            k == 0 ? now
                   : static_cast<std::uint64_t>(std::ceil(static_cast<double>(nowColumn + k + 1) * kept.TicksPerColumn())) - 1;
        std::vector<TTrafficModel::TPlannedTrain> running = model.Planned(index, tick - now);
        const auto runs = [&](int train) {
            return std::any_of(running.begin(), running.end(),
                               [train](const TTrafficModel::TPlannedTrain& planned) { return planned.Train == train; });
        };
        for (const TTrafficModel::TPlannedTrain& left : before) {
            if (runs(left.Train))
                continue;
            if (now + left.LastAhead > beforeTick)
                for (const TTrafficModel::TPlannedTrain& end : model.Planned(index, left.LastAhead))
                    if (end.Train == left.Train)
                        coming.Observe(now + left.LastAhead, left.Train, end.Along);
            coming.Observe(tick, left.Train, std::nullopt);
        }
        for (const TTrafficModel::TPlannedTrain& train : running)
            coming.Observe(tick, train.Train, train.Along);
        before = std::move(running);
        beforeTick = tick;
    }
    return coming;
}

void TChartRecorder::SetTicksPerColumn(double ticks)
{
    for (TRecordedLine& line : Lines)
        line.Samples.SetTicksPerColumn(ticks);
}

void TChartRecorder::ForgetBefore(std::uint64_t tick)
{
    for (TRecordedLine& line : Lines)
        line.Samples.ForgetBefore(tick);
}

}  // namespace Mivel
