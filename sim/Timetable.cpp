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

// What a leg from `from` to `to` covers round a loop in `dir`: less than
// one lap, negative for -1.
double LoopLeg(double from, double to, int dir, double length)
{
    const double delta = to - from;
    if (dir == 1 && delta <= 0)
        return delta + length;
    if (dir == -1 && delta >= 0)
        return delta - length;
    return delta;
}

// How far part way to the stop after `reached` a trip is at `tick`, past
// its departure.
double LegFraction(const TTimedStop& reached, const TTimedStop& next, std::int64_t tick)
{
    return static_cast<double>(tick - reached.Depart) / static_cast<double>(next.Arrive - reached.Depart);
}

// How many times a loop trip has passed vertex 0 by `tick` of its span, in
// its direction (negative for -1): the laps TripStateAt takes off the
// distance it travelled to bring it round.
int TripLapsAt(const TTimetable& timetable, const TLinePath& path, const TTimedTrip& trip, std::int64_t tick)
{
    const auto first = timetable.Stops.begin() + trip.FirstStop;
    const auto last = first + trip.StopCount - 1;
    const auto reached = LastReached(timetable, trip, tick);
    int laps = 0;
    // A leg that had a lap added or taken off to run its way ends past vertex 0.
    for (auto stop = first; stop != reached; ++stop) {
        const double here = StopAt(timetable, *stop);
        const double there = StopAt(timetable, *(stop + 1));
        if (LoopLeg(here, there, trip.Dir, path.Length) != there - here)
            laps += trip.Dir;
    }
    if (tick > reached->Depart && reached != last) {
        const double here = StopAt(timetable, *reached);
        const double leg = LoopLeg(here, StopAt(timetable, *(reached + 1)), trip.Dir, path.Length);
        const double s = here + leg * LegFraction(*reached, *(reached + 1), tick);
        if (s >= path.Length)
            ++laps;
        else if (s < 0)
            --laps;
    }
    return laps;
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
        timetable.Trips.push_back(std::move(timed));
    }
    if (!spans.empty())
        timetable.LastDeparture =
            std::max_element(spans.begin(), spans.end(), [](const TTickSpan& a, const TTickSpan& b) {
                return a.Last < b.Last;
            })->Last;
    timetable.Index = BuildTripIndex(std::move(spans));
    return timetable;
}

std::vector<TTripStop> FileTripStops(const TTimetable& timetable, std::uint32_t trip, std::int32_t clock)
{
    const TTimedTrip& timed = timetable.Trips[trip];
    std::vector<TTripStop> stops;
    stops.reserve(timed.StopCount);
    // A tick is a whole hundredth of a second from a whole second: exact.
    const auto time = [clock](std::int32_t tick) { return clock + tick / 100; };
    for (std::uint32_t k = timed.FirstStop; k < timed.FirstStop + timed.StopCount; ++k) {
        const TTimedStop& stop = timetable.Stops[k];
        stops.push_back({stop.Station, time(stop.Arrive), time(stop.Depart)});
    }
    return stops;
}

std::vector<std::uint32_t> TripsInService(const TTimetable& timetable, std::int64_t tick)
{
    return TripsDuring(timetable, tick, tick);
}

std::vector<std::uint32_t> TripsDuring(const TTimetable& timetable, std::int64_t first, std::int64_t last)
{
    std::vector<std::uint32_t> trips;
    FindTripsDuring(timetable.Index, first, last, trips);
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
    const double f = LegFraction(*reached, next, tick);
    if (path.Loop) {
        const double leg = LoopLeg(here, StopAt(timetable, next), timed.Dir, path.Length);
        return {WrapRoundLoop(here + leg * f, path.Length), timed.Dir};
    }
    return {here + (StopAt(timetable, next) - here) * f, timed.Dir};
}

std::optional<std::int64_t> TripPassesStart(const TTimetable& timetable, const TLinePath& path, std::uint32_t trip,
                                            std::int64_t after, std::int64_t last)
{
    const TTimedTrip& timed = timetable.Trips[trip];
    const int laps = TripLapsAt(timetable, path, timed, after);
    if (after >= last || TripLapsAt(timetable, path, timed, last) == laps)
        return std::nullopt;
    // Its laps only change one way: the first tick they changed by is found by halves.
    std::int64_t low = after;  // as many laps
    std::int64_t high = last;  // more
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (TripLapsAt(timetable, path, timed, middle) == laps ? low : high) = middle;
    }
    return high;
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
