#pragma once

#include "gtfs/TripTimes.h"

#include <optional>
#include <vector>

namespace Mivel {

// A sequence of stops, in travel order, and the trips that follow it.
struct TPattern {
    std::vector<int> Stops;
    std::vector<int> Trips;
};

// Of `trips` (a route's trips that run on the day, in trips.txt order), the
// sequence of stops most of them follow, each trip counting once, its
// reverse another sequence; ties go to the longer sequence, then to the one
// whose first trip comes first. Nothing when no trip stops at two stops.
std::optional<TPattern> ChoosePattern(const std::vector<int>& trips, const TTripTimes& times);

}  // namespace Mivel
