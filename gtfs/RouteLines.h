#pragma once

#include "gtfs/Feed.h"
#include "gtfs/LinePlan.h"
#include "gtfs/TripTimes.h"

#include <vector>

namespace Mivel {

// A line a route's trips of the day run on, before it is placed on a map.
struct TDayLine {
    // Its route; its stations' stops (Pattern.Stops); the trips that run
    // on it (Pattern.Trips); the shape they follow.
    TLinePlan Plan;
    // Each trip's stop times' stations, by index into Pattern.Stops, in
    // stop_sequence order; stop times in a row at one station share it.
    std::vector<std::vector<int>> TripStations;
};

// The lines of a route's trips on the day, `route.Trips`: as few as cover
// every stop sequence they follow (a station is a stop's parent station,
// else the stop). A station is placed at the first of its stops the trips
// stop at; a line's shape is the one most of its longest trips name,
// turned round where they run against the line. Trips that stop at fewer than two stations
// are left out; none when no trip is left.
std::vector<TDayLine> RouteLines(const TFeed& feed, const TTripTimes& times, const TLinePlan& route);

}  // namespace Mivel
