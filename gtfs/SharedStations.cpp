#include "gtfs/SharedStations.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <numeric>

namespace Mivel {

namespace {

// Stops of one parent station farther apart than this are drawn apart:
// moving them together would bend the lines out of their streets.
constexpr double ParentStationMetres = 150;
// Stops of one name and no common parent this close are one station.
constexpr double SameNameMetres = 40;

// One line's station as the import placed it.
struct TStationStop {
    std::size_t Line = 0;
    std::size_t Station = 0;
    int Group = -1;  // the parent station, else the stop
    std::string Name;
    TWorldPoint At;
};

// Sets of stations that are one place, each holding one station of a line
// at most.
class TPlaces {
public:
    explicit TPlaces(const std::vector<TStationStop>& stops) : Leader(stops.size()), Lines(stops.size())
    {
        std::iota(Leader.begin(), Leader.end(), 0);
        for (std::size_t i = 0; i < stops.size(); ++i)
            Lines[i] = {stops[i].Line};
    }

    std::size_t Find(std::size_t stop)
    {
        while (Leader[stop] != stop)
            stop = Leader[stop] = Leader[Leader[stop]];
        return stop;
    }

    // Joins the places of `a` and `b` unless they share a line.
    void Join(std::size_t a, std::size_t b)
    {
        const std::size_t left = Find(a);
        const std::size_t right = Find(b);
        if (left == right)
            return;
        std::vector<std::size_t> both;
        std::set_union(Lines[left].begin(), Lines[left].end(), Lines[right].begin(), Lines[right].end(),
                       std::back_inserter(both));
        if (both.size() < Lines[left].size() + Lines[right].size())
            return;
        Leader[right] = left;
        Lines[left] = std::move(both);
        Lines[right].clear();
    }

private:
    std::vector<std::size_t> Leader;
    std::vector<std::vector<std::size_t>> Lines;  // sorted, of each place's leader
};

// A stop's name on the map: its parent station's, else its own, else its id.
std::string StationName(const TFeed& feed, int stop)
{
    const TFeedStop& own = feed.Stops[static_cast<std::size_t>(stop)];
    if (own.Parent >= 0 && !feed.Stops[static_cast<std::size_t>(own.Parent)].Name.empty())
        return feed.Stops[static_cast<std::size_t>(own.Parent)].Name;
    return own.Name.empty() ? own.Id : own.Name;
}

bool OnePlace(const TStationStop& a, const TStationStop& b)
{
    if (a.Line == b.Line)
        return false;
    const double apart = GroundDistance(a.At, b.At);
    return (a.Group == b.Group && apart <= ParentStationMetres) || (a.Name == b.Name && apart <= SameNameMetres);
}

}  // namespace

std::vector<std::vector<std::string>> ShareStations(const TFeed& feed, const std::vector<TLinePlan>& plans,
                                                    std::vector<TWorldPath>& paths)
{
    std::vector<TStationStop> stops;
    std::vector<std::vector<std::string>> names(plans.size());
    for (std::size_t line = 0; line < plans.size(); ++line) {
        const std::vector<int>& pattern = plans[line].Pattern.Stops;
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            const TFeedStop& stop = feed.Stops[static_cast<std::size_t>(pattern[k])];
            names[line].push_back(StationName(feed, pattern[k]));
            stops.push_back({line, k, stop.Parent >= 0 ? stop.Parent : pattern[k], names[line].back(),
                             paths[line].Points[paths[line].Stations[k]]});
        }
    }
    // Near stops found by a sweep from west to east, the nearest joined
    // first so that a place gathers its closest stops before farther ones.
    std::vector<std::size_t> byEasting(stops.size());
    std::iota(byEasting.begin(), byEasting.end(), 0);
    std::sort(byEasting.begin(), byEasting.end(),
              [&stops](std::size_t a, std::size_t b) { return stops[a].At.X < stops[b].At.X; });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t n = 0; n < byEasting.size(); ++n) {
        const TStationStop& a = stops[byEasting[n]];
        // Mercator stretches the ground by 1 / cos(latitude).
        const double reach = 2 * ParentStationMetres / std::cos(LatitudeOf(a.At) * std::numbers::pi / 180);
        for (std::size_t m = n + 1; m < byEasting.size() && stops[byEasting[m]].At.X - a.At.X <= reach; ++m)
            if (OnePlace(a, stops[byEasting[m]]))
                pairs.emplace_back(std::min(byEasting[n], byEasting[m]), std::max(byEasting[n], byEasting[m]));
    }
    if (pairs.empty())
        return names;
    std::stable_sort(pairs.begin(), pairs.end(), [&stops](const auto& a, const auto& b) {
        return GroundDistance(stops[a.first].At, stops[a.second].At)
               < GroundDistance(stops[b.first].At, stops[b.second].At);
    });
    TPlaces places(stops);
    for (const auto& [a, b] : pairs)
        places.Join(a, b);

    std::vector<std::vector<std::size_t>> members(stops.size());
    for (std::size_t i = 0; i < stops.size(); ++i)
        members[places.Find(i)].push_back(i);
    for (const std::vector<std::size_t>& place : members) {
        if (place.size() < 2)
            continue;
        // A path along a shape bends where its station is moved; one made of
        // its stops alone only turns a little at it. So the shapes' stations
        // set the point where there are any.
        std::vector<std::size_t> setters;
        for (const std::size_t i : place)
            if (!paths[stops[i].Line].Straight)
                setters.push_back(i);
        if (setters.empty())
            setters = place;
        TWorldPoint middle;
        for (const std::size_t i : setters) {
            middle.X += stops[i].At.X / static_cast<double>(setters.size());
            middle.Y += stops[i].At.Y / static_cast<double>(setters.size());
        }
        // Named as the first line that stops there names it.
        const std::string& name = stops[place.front()].Name;
        for (const std::size_t i : place) {
            const TStationStop& stop = stops[i];
            paths[stop.Line].Points[paths[stop.Line].Stations[stop.Station]] = middle;
            names[stop.Line][stop.Station] = name;
        }
    }
    return names;
}

}  // namespace Mivel
