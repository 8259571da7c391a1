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

}  // namespace

TTimetable BuildTimetable(const TFileLine& line, const TLinePath& path, std::int32_t clock)
{
    TTimetable timetable;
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
        for (const TTripStop& stop : trip.Stops) {
            const int vertex = line.Stations[static_cast<std::size_t>(stop.Station)].Vertex;
            timetable.Stops.push_back(
                {Tick(clock, stop.Arrive), Tick(clock, stop.Depart), path.At[static_cast<std::size_t>(vertex)]});
        }
        const TTimedStop& first = timetable.Stops[timed.FirstStop];
        const TTimedStop& second = timetable.Stops[timed.FirstStop + 1];
        timed.Dir = path.Loop ? trip.Dir : (second.At > first.At ? 1 : -1);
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
    const auto first = timetable.Stops.begin() + timed.FirstStop;
    const auto end = first + timed.StopCount;
    // The last stop arrived at by now; of stops that share a time, the later.
    const auto reached = std::upper_bound(first, end, tick,
                                          [](std::int64_t t, const TTimedStop& stop) { return t < stop.Arrive; }) -
                         1;
    if (tick <= reached->Depart || reached + 1 == end)
        return {reached->At, timed.Dir};
    const TTimedStop& next = *(reached + 1);
    const double f = static_cast<double>(tick - reached->Depart) / static_cast<double>(next.Arrive - reached->Depart);
    double delta = next.At - reached->At;
    if (path.Loop) {
        if (timed.Dir == 1 && delta <= 0)
            delta += path.Length;
        else if (timed.Dir == -1 && delta >= 0)
            delta -= path.Length;
        return {WrapRoundLoop(reached->At + delta * f, path.Length), timed.Dir};
    }
    return {reached->At + delta * f, timed.Dir};
}

}  // namespace Mivel
