/*
 * Numbers a line file's trains in one sequence across its lines, once for their names and colours
 * and again for their positions. Both passes advance by LineTrainSlots, which keeps a train's mark
 * on its own look.
 */
#include "display/LineFileFrame.h"

#include "sim/Numeric.h"

#include <utility>

namespace Mivel {

TMapFrame StartLineFileFrame(const TLineFile& file, const TLineFileSimulation& sim)
{
    // Entry 0 is a blank, so that train numbers, which start at 1, index the list directly.
    std::vector<TTrainLook> looks(1);
    for (std::size_t line = 0; line < file.Lines.size(); ++line) {
        const QRgb fill = 0xff000000u | file.Lines[line].Colour;
        const int trains = LineTrainSlots(sim.Lines[line]);
        for (int number = 1; number <= trains; ++number)
            looks.push_back({QString::fromStdString(TrainName(sim, sim.Lines[line], number)), fill});
    }
    TFrameRules rules;
    rules.ScreenMarks = true;
    rules.WholeLabels = false;
    rules.Shown = Bounds(0, 0, file.MapWidth, file.MapHeight);
    return StartMapFrame(std::move(looks), rules);
}

int LineTrainSlots(const TLineService& line)
{
    return static_cast<int>(RunsTimetable(line) ? line.Timetable.Trips.size() : line.Trains.size());
}

void MarkLineFileTrains(const TLineFileSimulation& sim, std::vector<TTrainMark>& marks)
{
    marks.clear();
    int first = 1;
    for (std::size_t index = 0; index < sim.Lines.size(); ++index) {
        const TLineService& service = sim.Lines[index];
        if (RunsTimetable(service)) {
            // With 3 slots on the first line, the second starts at 4 and its train 2 is 4 + 2 - 1
            // = 5.
            for (const TServiceTrain& train : TrainsInService(sim, index))
                marks.push_back({first + train.Number - 1, static_cast<int>(Round(train.Point.X)),
                                 static_cast<int>(Round(train.Point.Y)), train.Dir});
        } else {
            for (int i = 0; i < service.Launched; ++i) {
                const TLineTrain& train = service.Trains[static_cast<std::size_t>(i)];
                const TMapPoint point = TrainPoint(service, train);
                marks.push_back({first + i, static_cast<int>(Round(point.X)), static_cast<int>(Round(point.Y)), train.Dir});
            }
        }
        // Advances by slots, not by marks added, so trains out of service leave later numbers
        // unchanged.
        first += LineTrainSlots(service);
    }
}

}  // namespace Mivel
