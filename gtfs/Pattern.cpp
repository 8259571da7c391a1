/*
 * Groups a route's trips by the exact list of stops they make, then picks one group by comparing
 * each with the best so far.
 */
#include "gtfs/Pattern.h"

#include <map>

namespace Mivel {

std::optional<TPattern> ChoosePattern(const std::vector<int>& trips, const TTripTimes& times)
{
    // Keyed by the whole sequence, so a trip that skips one stop belongs to another pattern.
    std::map<std::vector<int>, std::vector<int>> patterns;
    for (const int trip : trips) {
        std::vector<int> stops;
        for (const TStopTime& time : times.Of(trip))
            stops.push_back(time.Stop);
        if (stops.size() >= 2)
            patterns[std::move(stops)].push_back(trip);
    }
    // Points into the map, which must not change until the copy is returned.
    const std::pair<const std::vector<int>, std::vector<int>>* best = nullptr;
    for (const auto& pattern : patterns) {
        if (!best) {
            best = &pattern;
            continue;
        }
        // Size is compared first, so 6 trips over 8 stops beat 5 trips over 10; the later tests
        // only settle ties.
        const auto& [stops, followers] = pattern;
        const auto& [bestStops, bestFollowers] = *best;
        // The trips are listed in trips.txt order: the first is the first.
        if (followers.size() != bestFollowers.size() ? followers.size() > bestFollowers.size()
            : stops.size() != bestStops.size()       ? stops.size() > bestStops.size()
                                                     : followers.front() < bestFollowers.front())
            best = &pattern;
    }
    if (!best)
        return std::nullopt;
    return TPattern{best->first, best->second};
}

}  // namespace Mivel
