/*
 * Sorts a route's trips into the lines they run on. Trips are reduced to sequences of stations,
 * equal sequences are grouped, and CoverSequences lays the groups on lines, some of them reversed.
 * Each trip is then placed on its line, with a station index for every stop time, and each line
 * gets a shape from its longest trips. Lists kept per trip are filled in one loop, so that one
 * position means the same trip in all of them.
 */
#include "gtfs/RouteLines.h"

#include "gtfs/LineCover.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace Mivel {

namespace {

// Platforms of one station count as one place. A negative Parent means the stop has none and
// stands for itself.
int StationOf(const TFeed& feed, int stop)
{
    const int parent = feed.Stops[static_cast<std::size_t>(stop)].Parent;
    return parent >= 0 ? parent : stop;
}

// The trips of one stop sequence.
struct TSequenceTrips {
    std::vector<int> Stations;
    std::vector<int> Trips;
};

// The shape most of the line's longest trips name, and whether they run
// against the line; ties go to the first such trip's.
void ChooseShape(const TFeed& feed, TDayLine& line, const std::vector<bool>& reversed,
                 const std::vector<std::size_t>& stationCounts)
{
    // `reversed` and `stationCounts` run parallel to the line's trips, and must not be empty.
    const std::size_t longest = *std::max_element(stationCounts.begin(), stationCounts.end());
    std::map<std::pair<int, bool>, int> counts;
    std::pair<int, bool> best{-1, false};
    for (std::size_t k = 0; k < line.Plan.Trips.size(); ++k) {
        const int shape = feed.Trips[static_cast<std::size_t>(line.Plan.Trips[k])].Shape;
        if (shape < 0 || stationCounts[k] != longest)
            continue;
        const std::pair<int, bool> key{shape, reversed[k]};
        const int count = ++counts[key];
        // Only a greater count takes over, so at equal counts the first to reach it stays: shapes
        // A, B, B, A leave B.
        if (best.first < 0 || count > counts[best])
            best = key;
    }
    line.Plan.Shape = best.first;
    line.Plan.ShapeReversed = best.second;
}

}  // namespace

std::vector<TDayLine> RouteLines(const TFeed& feed, const TTripTimes& times, const TLinePlan& route)
{
    std::map<std::vector<int>, std::size_t> sequenceOf;
    std::vector<TSequenceTrips> sequences;
    std::unordered_map<int, int> firstStop;  // of each station
    for (const int trip : route.Trips) {
        std::vector<int> stations;
        for (const TStopTime& row : times.Of(trip)) {
            const int station = StationOf(feed, row.Stop);
            // Keeps the first stop seen at the station, which later stands for it in the line's
            // pattern.
            firstStop.try_emplace(station, row.Stop);
            if (stations.empty() || stations.back() != station)
                stations.push_back(station);
        }
        // A trip that stays at one station has no line to run on and ends up on none.
        if (stations.size() < 2)
            continue;
        // The key is a copy, so the list can still be moved into `sequences`. The number stored is
        // the sequence's place there.
        const auto [found, added] = sequenceOf.try_emplace(stations, sequences.size());
        if (added)
            sequences.push_back({std::move(stations), {}});
        sequences[found->second].Trips.push_back(trip);
    }
    std::vector<std::vector<int>> stationLists;
    std::vector<int> weights;
    for (const TSequenceTrips& sequence : sequences) {
        stationLists.push_back(sequence.Stations);
        weights.push_back(static_cast<int>(sequence.Trips.size()));
    }
    const TLineCover cover = CoverSequences(stationLists, weights);

    std::vector<TDayLine> lines(cover.Lines.size());
    std::vector<std::vector<bool>> reversed(lines.size());
    std::vector<std::vector<std::size_t>> stationCounts(lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        lines[l].Plan.Route = route.Route;
        for (const int station : cover.Lines[l])
            lines[l].Plan.Pattern.Stops.push_back(firstStop.at(station));
    }
    // Each sequence's trips, on its line, in trips.txt order.
    std::vector<std::pair<int, std::size_t>> tripSequences;
    for (std::size_t s = 0; s < sequences.size(); ++s)
        for (const int trip : sequences[s].Trips)
            tripSequences.emplace_back(trip, s);
    // Pairs sort by trip first, which mixes the sequences back into the order of the trips'
    // indices.
    std::sort(tripSequences.begin(), tripSequences.end());
    for (const auto& [trip, s] : tripSequences) {
        const TCoverPlace& place = cover.Places[s];
        TDayLine& line = lines[static_cast<std::size_t>(place.Line)];
        // A copy, since other trips of the sequence need it in its own order.
        std::vector<int> stations = sequences[s].Stations;
        if (place.Reversed)
            std::reverse(stations.begin(), stations.end());
        // Relies on the cover putting a sequence only on a line that holds its stations in order.
        // On line A B C D the reversed sequence D B is matched as B D, giving 1 and 3, and turned
        // back to 3 and 1.
        std::vector<int> indices = *MatchInOrder(cover.Lines[static_cast<std::size_t>(place.Line)], stations);
        if (place.Reversed)
            std::reverse(indices.begin(), indices.end());
        // Stop times in a row at one station take its one index.
        std::vector<int> rowStations;
        std::size_t next = 0;
        int before = -1;
        for (const TStopTime& row : times.Of(trip)) {
            const int station = StationOf(feed, row.Stop);
            // Steps on just where the sequence above gained a station, so `next` stays within
            // `indices`. No station is -1, so the first row steps to 1; rows at D, D, B take 3, 3,
            // 1.
            if (station != before)
                ++next;
            before = station;
            rowStations.push_back(indices[next - 1]);
        }
        line.Plan.Trips.push_back(trip);
        line.TripStations.push_back(std::move(rowStations));
        reversed[static_cast<std::size_t>(place.Line)].push_back(place.Reversed);
        // The trip's own number of stations, not the line's, by which ChooseShape finds the
        // longest trips.
        stationCounts[static_cast<std::size_t>(place.Line)].push_back(sequences[s].Stations.size());
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
        lines[l].Plan.Pattern.Trips = lines[l].Plan.Trips;
        ChooseShape(feed, lines[l], reversed[l], stationCounts[l]);
    }
    return lines;
}

}  // namespace Mivel
