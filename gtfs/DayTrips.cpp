#include "gtfs/DayTrips.h"

#include "gtfs/FrequencyTrips.h"
#include "gtfs/StopTimeFill.h"
#include "linefile/TimetableCheck.h"

#include <algorithm>

namespace Mivel {

namespace {

// Each stop time's arrival and departure at its station, times missing
// or in a run at one time spread by distance along the line; nothing when
// the trip's ends have none.
std::optional<std::vector<TTripStop>> RowTimes(std::span<const TStopTime> rows, const std::vector<int>& stations,
                                               const std::vector<double>& stationDistances)
{
    // A trip against the line's order counts its distances from the far end.
    const bool inbound = stations.front() > stations.back();
    const double length = stationDistances.empty() ? 0 : stationDistances.back();
    std::vector<double> distances;
    distances.reserve(rows.size());
    for (const int station : stations) {
        const double along = stationDistances[static_cast<std::size_t>(station)];
        distances.push_back(inbound ? length - along : along);
    }
    const std::optional<std::vector<TFilledStopTime>> filled = FillStopTimes(rows, distances);
    if (!filled)
        return std::nullopt;
    std::vector<TTripStop> stops;
    stops.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        stops.push_back({stations[k], (*filled)[k].Arrive, (*filled)[k].Depart});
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

TDayTrips DayTrips(const TFeed& feed, const TTripTimes& times,
                            const std::vector<std::vector<TFrequency>>& frequencies, const TDayLine& line,
                            const std::vector<double>& stationDistances, const TServiceWindow& window)
{
    TDayTrips result;
    std::vector<TTrip>& trips = result.Trips;
    const auto add = [&](std::vector<TTripStop> stops, const std::string& name) {
        if (!InDay(stops))
            ++result.PastTheDay;
        else if (InWindow(stops, window))
            trips.push_back({std::move(stops), name});
    };
    for (std::size_t k = 0; k < line.Plan.Trips.size(); ++k) {
        const int trip = line.Plan.Trips[k];
        const std::optional<std::vector<TTripStop>> rows =
            RowTimes(times.Of(trip), line.TripStations[k], stationDistances);
        if (!rows) {
            ++result.Untimed;
            continue;
        }
        const std::vector<TTripStop> stops = StationStops(*rows);
        if (stops.size() < 2)
            continue;
        const std::string& name = feed.Trips[static_cast<std::size_t>(trip)].Name;
        const std::vector<TFrequency>& repeats = frequencies[static_cast<std::size_t>(trip)];
        if (repeats.empty()) {
            add(stops, name);
            continue;
        }
        // The trip's own times are a pattern, moved to each departure.
        for (const int start : FrequencyStarts(repeats)) {
            const std::int32_t shift = start - stops.front().Depart;
            std::vector<TTripStop> moved = stops;
            for (TTripStop& stop : moved) {
                stop.Arrive += shift;
                stop.Depart += shift;
            }
            add(std::move(moved), name);
        }
    }
    std::stable_sort(trips.begin(), trips.end(),
                     [](const TTrip& a, const TTrip& b) { return a.Stops.front().Depart < b.Stops.front().Depart; });
    return result;
}

}  // namespace Mivel
