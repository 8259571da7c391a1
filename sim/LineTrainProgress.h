#pragma once

#include "sim/LineFileSimulation.h"

namespace Mivel {

// Where a running train of a line file stands and what it heads for: the next
// station in its direction of travel, or on an open line the terminus when no
// station comes before it.
struct TLineTrainProgress {
    double Along = 0;        // from vertex 0 along the path
    bool HeadsSomewhere = false;  // false on a loop without stations
    int NextVertex = 0;      // the station's or terminus's vertex
    bool NextIsStation = false;
    double Distance = 0;     // along the path to it
    double Ticks = 0;        // to get there: any dwell left here, then the distance at its speed
};

TLineTrainProgress LocateLineTrain(const TLineService& line, const TLineTrain& train);

}  // namespace Mivel
