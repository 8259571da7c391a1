#pragma once

#include "sim/Simulation.h"

namespace Mivel {

// Where a train stands along the line, measured in the units the segments'
// Len count: a train covers one unit of its segment's Len per tick.
struct TLinePosition {
    bool OnLine = false;
    double FromStart = 0.0;       // from the start terminus; 0 when off the line
    double ToNextTerminus = 0.0;  // the way it heads: to the far end outbound, to the start inbound
};

// A train is on the line when all of these hold:
//  - its Seg is one of the line's segments, 1 to SegmentCount;
//  - Round(X) is 82 to 621, the x range the segment rules cover: outside it
//    they beep on every tick and the train runs on beyond a terminus;
//  - it is not above the start terminus (Y < 488 on segment 1), except
//    inbound within one tick's step of it (Int(Y) = 487): the next tick turns
//    that train back, so it has arrived and stands at the start terminus, 0.
//    Anything else up there shuttles above the terminus, beeping every tick.
// Everything else is on the line, among it a junction where the segment
// alternates, the far-end turn at x 620.5 to 621.2, a train reversed there
// that shuttles at Round(X) = 621 for ever, and a train that skips a vertical
// segment.
//
// FromStart is the sum of the Len of the segments before Seg plus the part
// of Seg covered: the covered fraction of its x extent (of its y extent on a
// vertical segment) times its Len. Besides the arrival above the start
// terminus, which counts as 0, nothing is clamped: a train can stand a step or
// two past the end of Seg before the next tick reassigns it, and FromStart
// then runs that far into the next segment's range. Every position on the
// line that ticks and reversals reach lies within 0 to TotalLength.
TLinePosition LocateCityTrain(const TLine& line, const TRame& train);

}  // namespace Mivel
