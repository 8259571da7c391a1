#pragma once

#include "gtfs/MapProjection.h"
#include "gtfs/Pattern.h"

#include <vector>

namespace Mivel {

// What a route's line is made of, as the import finds it.
struct TLinePlan {
    int Route = 0;
    std::vector<int> Trips;  // the route's trips that run on the day, in trips.txt order
    TPattern Pattern;
    std::vector<TWorldPoint> StopPlaces;  // the pattern's stops'
    int Shape = -1;
    bool ShapeReversed = false;  // the shape runs from the last stop to the first
};

}  // namespace Mivel
