#pragma once

#include "gtfs/Feed.h"
#include "gtfs/RouteLines.h"
#include "gtfs/TripTimes.h"
#include "line/LineFile.h"

#include <optional>
#include <vector>

namespace Mivel {

// The part of the service day whose trips are kept, in seconds; a trip is
// kept when it is in service at some time of it.
struct TServiceWindow {
    std::optional<int> From;
    std::optional<int> To;
};

// The trips of `line` as a timetable runs them, in order of their first
// departure: each at its own stop times, those frequencies.txt repeats as
// every trip they stand for; named by trip_short_name, else headsign.
// `stationDistances` is how far along the line's path each station lies.
// A trip whose times cannot be told at its ends, or that runs past the
// last time a timetable holds, is left out, and counted.
struct TDayTrips {
    std::vector<TTrip> Trips;
    int Untimed = 0;     // no time at an end, or times that run back
    int PastTheDay = 0;  // beyond the last time a timetable holds
};

TDayTrips DayTrips(const TFeed& feed, const TTripTimes& times,
                            const std::vector<std::vector<TFrequency>>& frequencies, const TDayLine& line,
                            const std::vector<double>& stationDistances, const TServiceWindow& window);

}  // namespace Mivel
