#pragma once

#include "gtfs/ImportNote.h"
#include "gtfs/TripTimes.h"

#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// A pattern's service at a time of day, in seconds of real time.
struct TLineTiming {
    double Headway = 0;      // between two departures from the first stop
    double RunningTime = 0;  // from the first stop's departure to the last stop's arrival
    double Dwell = 0;        // at an intermediate stop
    bool OneDeparture = false;  // fewer than two departures all day: no headway to tell
};

// The service of the pattern that `trips` follow, at `at` seconds: the
// headway of the frequencies.txt entries in force then (several in force
// together add their departures up), else the median gap between
// successive departures from the first stop in [at, at + 1 h), or over the
// whole day when that hour has fewer than two; the median running time and
// dwell of the trips those departures are of. A trip without a time at its
// first or last stop is left out; nothing when every trip is.
std::optional<TLineTiming> TimeLine(const std::vector<int>& trips, const TTripTimes& times,
                                    const std::vector<std::vector<TFrequency>>& frequencies, int at);

// The figures a line file holds of a line's service.
struct TServiceFigures {
    int Trains = 1;
    double Headway = 0;
    double Speed = 0;
    double Dwell = 0;
};

// The line's service played `faster` times faster than real time, along a
// path `length` map pixels long through `stations` stations: speed is the
// length over the running time less the dwells, trains enough for the
// round trip, ⌈2 × (running time + dwell) / headway⌉. A value a line file
// cannot hold is clamped to its bound, with a note naming `route` and the
// field.
TServiceFigures ServiceFigures(const TLineTiming& timing, double length, int stations, double faster,
                               const std::string& route, std::vector<TImportNote>& notes);

}  // namespace Mivel
