#pragma once

#include "line/LineFile.h"
#include "line/LinePath.h"
#include "sim/TripIndex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// A stop as a train keeps it: its ticks and its station.
struct TTimedStop {
    std::int32_t Arrive = 0;
    std::int32_t Depart = 0;
    std::int32_t Station = 0;  // the index of one of the line's stations
};

struct TTimedTrip {
    std::uint32_t FirstStop = 0;  // into TTimetable::Stops
    std::uint32_t StopCount = 0;
    int Dir = 1;                  // standing or moving; on an open line, 1 when its stations' distances increase
    std::string Name;
};

// A line's trips as they run, and the index that finds those in service.
struct TTimetable {
    std::vector<double> StationAt;  // each station's distance along the path
    std::vector<TTimedStop> Stops;
    std::vector<TTimedTrip> Trips;  // in file order: trip k is train k + 1
    TTripIndex Index;
    std::int32_t LastDeparture = 0;  // the tick the last trip ends, when there are trips
};

// Where a trip's train stands at a tick of its span.
struct TTripState {
    double S = 0;
    int Dir = 1;
};

// The tick of a time of day: hundredths of a second since tick 0, at `clock`;
// below 0 before it.
constexpr std::int64_t TickOfTime(std::int32_t clock, std::int32_t time)
{
    return (static_cast<std::int64_t>(time) - clock) * 100;
}

// A checked line's trips, with tick 0 at `clock` (seconds from 00:00:00).
TTimetable BuildTimetable(const TFileLine& line, const TLinePath& path, std::int32_t clock);

// Trip `trip`'s stops as the line file writes them, in seconds from 00:00:00:
// what BuildTimetable made its ticks of with the same `clock`.
std::vector<TTripStop> FileTripStops(const TTimetable& timetable, std::uint32_t trip, std::int32_t clock);

// The trips in service at `tick`, by increasing index.
std::vector<std::uint32_t> TripsInService(const TTimetable& timetable, std::int64_t tick);
// The trips in service at any tick from `first` to `last`, by increasing index.
std::vector<std::uint32_t> TripsDuring(const TTimetable& timetable, std::int64_t first, std::int64_t last);

// The state of trip `trip` at `tick`, which its span must hold: standing at
// the last stop it has reached while that stop's departure is not past, or
// part way to the next in proportion to the ticks since it left.
TTripState TripStateAt(const TTimetable& timetable, const TLinePath& path, std::uint32_t trip, std::int64_t tick);

// The first tick after `after`, up to `last`, both of its span, by which a
// trip round a loop has passed vertex 0 once more than by `after`; none
// when it passes it not at all in between. Its distance is then brought
// round the loop, so that a trace of it breaks there.
std::optional<std::int64_t> TripPassesStart(const TTimetable& timetable, const TLinePath& path, std::uint32_t trip,
                                            std::int64_t after, std::int64_t last);

// Where a trip's train is bound at a tick of its span: the next stop it is
// due at (none once it stands at its last), and its last.
struct TTripHeading {
    bool HasNext = false;
    int NextStation = 0;
    std::int64_t NextArrive = 0;  // the tick it is due there
    int LastStation = 0;
};
TTripHeading TripHeadingAt(const TTimetable& timetable, std::uint32_t trip, std::int64_t tick);

}  // namespace Mivel
