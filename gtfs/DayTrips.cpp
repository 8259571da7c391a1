#include "gtfs/DayTrips.h"

#include "linefile/TimetableCheck.h"

#include <algorithm>

namespace Mivel {

namespace {

// Each stop time's arrival and departure, in seconds; nothing when the
// trip's ends have none.
std::optional<std::vector<TTripStop>> RowTimes(std::span<const TStopTime> rows, const std::vector<int>& stations)
{
    std::vector<TTripStop> stops;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const TStopTime& row = rows[k];
        const int arrive = row.Arrival != NoTime ? row.Arrival : row.Departure;
        const int depart = row.Departure != NoTime ? row.Departure : row.Arrival;
        if (arrive == NoTime) {
            if (k == 0 || k + 1 == rows.size())
                return std::nullopt;
            continue;
        }
        stops.push_back({stations[k], arrive, depart});
    }
    return stops;
}

// Stop times in a row at one station made one stop, from the first's
// arrival to the last's departure; times never running back, so that a
// train never leaves before it arrives.
std::vector<TTripStop> StationStops(const std::vector<TTripStop>& rows)
{
    std::vector<TTripStop> stops;
    for (const TTripStop& row : rows) {
        if (!stops.empty() && stops.back().Station == row.Station) {
            stops.back().Depart = std::max(stops.back().Depart, row.Depart);
            continue;
        }
        TTripStop stop = row;
        if (!stops.empty())
            stop.Arrive = std::max(stop.Arrive, stops.back().Depart);
        stop.Depart = std::max(stop.Depart, stop.Arrive);
        stops.push_back(stop);
    }
    return stops;
}

bool InWindow(const std::vector<TTripStop>& stops, const TServiceWindow& window)
{
    return (!window.To || stops.front().Arrive <= *window.To) && (!window.From || stops.back().Depart >= *window.From);
}

bool InDay(const std::vector<TTripStop>& stops)
{
    return InServiceDay(stops.front().Arrive) && InServiceDay(stops.back().Depart);
}

}  // namespace

std::vector<TTrip> DayTrips(const TFeed& feed, const TTripTimes& times,
                            const std::vector<std::vector<TFrequency>>& frequencies, const TDayLine& line,
                            const std::vector<double>& stationDistances, const TServiceWindow& window)
{
    (void)frequencies;
    (void)stationDistances;
    std::vector<TTrip> trips;
    for (std::size_t k = 0; k < line.Plan.Trips.size(); ++k) {
        const int trip = line.Plan.Trips[k];
        const std::optional<std::vector<TTripStop>> rows = RowTimes(times.Of(trip), line.TripStations[k]);
        if (!rows)
            continue;
        std::vector<TTripStop> stops = StationStops(*rows);
        if (stops.size() < 2 || !InDay(stops) || !InWindow(stops, window))
            continue;
        trips.push_back({std::move(stops), feed.Trips[static_cast<std::size_t>(trip)].Name});
    }
    std::stable_sort(trips.begin(), trips.end(),
                     [](const TTrip& a, const TTrip& b) { return a.Stops.front().Depart < b.Stops.front().Depart; });
    return trips;
}

}  // namespace Mivel
