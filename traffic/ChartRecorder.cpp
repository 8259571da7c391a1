/*
 * Copies each line's shape from the model once, then feeds its trains' places into that line's
 * samples after each tick. The lines are fixed at construction, so Observe needs a model with the
 * same lines and train numbers.
 */
#include "traffic/ChartRecorder.h"

#include "traffic/TrafficModel.h"

#include <QCoreApplication>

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
    // The names are translated once, here, so translations must be installed before the recorder
    // is made. A loop without stations stays without stops.
    if (line.Stops.empty() && !view.Loop) {
        line.Stops.push_back({0, QCoreApplication::translate("ChartLine", "Start terminus")});
        line.Stops.push_back({view.Length, QCoreApplication::translate("ChartLine", "Far terminus")});
    }
    return line;
}

}  // namespace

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
    // Samples count a line's trains from 0, the model by its own numbers: with FirstTrain 4, train
    // 2 is the model's 6.
    for (TRecordedLine& line : Lines)
        for (int train = 0; train < line.Line.Trains; ++train)
            line.Samples.Observe(tick, train, model.Along(line.FirstTrain + train));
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
