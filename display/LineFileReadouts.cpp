#include "display/LineFileReadouts.h"

#include <cmath>

namespace Mivel {

std::string LineFileLengthText(const TLineFileSimulation& sim)
{
    return IntToText(std::llround(sim.Lines.front().Path.Length));
}

TReadouts FormLineFileReadouts(const TLineFileSimulation& sim)
{
    const TLineService& line = sim.Lines.front();
    // A timetabled line tells of its lowest-numbered train in service, and
    // stands one at vertex 0 while none is.
    TLineTrain train;
    int running = line.Launched;
    if (RunsTimetable(line)) {
        const std::vector<TServiceTrain> trains = TrainsInService(sim, 0);
        if (!trains.empty())
            train = {trains.front().S, trains.front().Dir, 0, true};
        running = static_cast<int>(trains.size());
    } else {
        train = line.Trains.front();
    }
    const TMapPoint point = TrainPoint(line, train);
    const int segment = TrainSegment(line, train);
    const TMapPoint start = SegmentStart(line.Path, segment);
    const TMapPoint end = SegmentEnd(line.Path, segment);
    // y = a·x + b through the segment's ends, worked out as the city line's
    // are; a vertical segment has neither and shows 0 and 0.
    double a = 0;
    double b = 0;
    if (start.X != end.X) {
        a = (start.Y - end.Y) / (start.X - end.X);
        b = start.Y - start.X * a;
    }
    TReadouts readouts;
    readouts.Edit3 = RealToText(point.X, 3, 2);
    readouts.Edit4 = RealToText(point.Y, 3, 2);
    readouts.Edit5 = RealToText(a, 2, 2);
    readouts.Edit6 = RealToText(b, 2, 2);
    readouts.Edit7 = IntToText(running);
    readouts.Edit9 = IntToText(train.Dir);
    return readouts;
}

}  // namespace Mivel
