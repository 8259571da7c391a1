#include "sim/Timetable.h"

#include "sim/LoopWrap.h"

#include <algorithm>

namespace Mivel {

namespace {

std::int32_t Tick(std::int32_t clock, std::int32_t time)
{
    // Times and the clock stay within 48 hours, so ticks fit.
    return static_cast<std::int32_t>(TickOfTime(clock, time));
}

double StopAt(const TTimetable& timetable, const TTimedStop& stop)
{
    return timetable.StationAt[static_cast<std::size_t>(stop.Station)];
}

// The last stop of `trip` arrived at by `tick`; of stops that share a time,
// the later.
std::vector<TTimedStop>::const_iterator LastReached(const TTimetable& timetable, const TTimedTrip& trip,
                                                    std::int64_t tick)
{
    const auto first = timetable.Stops.begin() + trip.FirstStop;
    const auto end = first + trip.StopCount;
    return std::upper_bound(first, end, tick, [](std::int64_t t, const TTimedStop& stop) { return t < stop.Arrive; }) -
           1;
}

}  // namespace

TTimetable BuildTimetable(const TFileLine& line, const TLinePath& path, std::int32_t clock)
{
    TTimetable timetable;
    for (const TStation& station : line.Stations)
        timetable.StationAt.push_back(path.At[static_cast<std::size_t>(station.Vertex)]);
    std::size_t stopCount = 0;
    for (const TTrip& trip : line.Trips)
        stopCount += trip.Stops.size();
    timetable.Stops.reserve(stopCount);
    timetable.Trips.reserve(line.Trips.size());
    std::vector<TTickSpan> spans;
    spans.reserve(line.Trips.size());
    for (const TTrip& trip : line.Trips) {
        TTimedTrip timed;
        timed.FirstStop = static_cast<std::uint32_t>(timetable.Stops.size());
        timed.StopCount = static_cast<std::uint32_t>(trip.Stops.size());
        timed.Name = trip.Name;
        for (const TTripStop& stop : trip.Stops)
            timetable.Stops.push_back({Tick(clock, stop.Arrive), Tick(clock, stop.Depart), stop.Station});
        const TTimedStop& first = timetable.Stops[timed.FirstStop];
        const TTimedStop& second = timetable.Stops[timed.FirstStop + 1];
        timed.Dir = path.Loop ? trip.Dir : (StopAt(timetable, second) > StopAt(timetable, first) ? 1 : -1);
        spans.push_back({first.Arrive, timetable.Stops.back().Depart});
        timetable.LastDeparture = std::max(spans.size() == 1 ? spans.back().Last : timetable.LastDeparture,
                                           spans.back().Last);
        timetable.Trips.push_back(std::move(timed));
    }
    timetable.Index = BuildTripIndex(std::move(spans));
    return timetable;
}

std::vector<std::uint32_t> TripsInService(const TTimetable& timetable, std::int64_t tick)
{
    std::vector<std::uint32_t> trips;
    FindTripsAt(timetable.Index, tick, trips);
    std::sort(trips.begin(), trips.end());
    return trips;
}

TTripState TripStateAt(const TTimetable& timetable, const TLinePath& path, std::uint32_t trip, std::int64_t tick)
{
    const TTimedTrip& timed = timetable.Trips[trip];
    const auto reached = LastReached(timetable, timed, tick);
    const double here = StopAt(timetable, *reached);
    if (tick <= reached->Depart || reached + 1 == timetable.Stops.begin() + timed.FirstStop + timed.StopCount)
        return {here, timed.Dir};
    const TTimedStop& next = *(reached + 1);
    const double f = static_cast<double>(tick - reached->Depart) / static_cast<double>(next.Arrive - reached->Depart);
    double delta = StopAt(timetable, next) - here;
    if (path.Loop) {
        if (timed.Dir == 1 && delta <= 0)
            delta += path.Length;
        else if (timed.Dir == -1 && delta >= 0)
            delta -= path.Length;
        return {WrapRoundLoop(here + delta * f, path.Length), timed.Dir};
    }
    return {here + delta * f, timed.Dir};
}

TTripHeading TripHeadingAt(const TTimetable& timetable, std::uint32_t trip, std::int64_t tick)
{
    const TTimedTrip& timed = timetable.Trips[trip];
    const auto last = timetable.Stops.begin() + timed.FirstStop + timed.StopCount - 1;
    TTripHeading heading;
    heading.LastStation = last->Station;
    const auto reached = LastReached(timetable, timed, tick);
    if (reached != last) {
        heading.HasNext = true;
        heading.NextStation = (reached + 1)->Station;
        heading.NextArrive = (reached + 1)->Arrive;
    }
    return heading;
}

}  // namespace Mivel
