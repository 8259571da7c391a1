#include "gtfs/TypicalDay.h"

#include "gtfs/ServiceDays.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <unordered_map>

namespace Mivel {

namespace {

constexpr int AroundWeeks = 5;

// A service as a sum of a random key a trip, the key its route's: equal
// sums are equal counts by route, but once in 2^64.
struct TService {
    std::uint64_t Sum = 0;
    int Trips = 0;
    bool operator==(const TService&) const = default;
};

struct TServiceHash {
    std::size_t operator()(const TService& service) const { return static_cast<std::size_t>(service.Sum); }
};

std::uint64_t RouteKey(std::size_t route)
{
    // splitmix64: keys spread over the whole range, the same in every run.
    std::uint64_t z = (route + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class TDayServices {
public:
    TDayServices(const TFeed& feed, const std::vector<bool>& routes) : Feed(feed), Parts(feed.Services.size())
    {
        for (const TFeedTrip& trip : feed.Trips) {
            const auto route = static_cast<std::size_t>(trip.Route);
            if (!routes[route])
                continue;
            TService& part = Parts[static_cast<std::size_t>(trip.Service)];
            part.Sum += RouteKey(route);
            ++part.Trips;
        }
        for (std::size_t i = 0; i < Parts.size(); ++i)
            if (Parts[i].Trips > 0)
                Running.push_back(i);
    }

    TService On(int day) const
    {
        TService service;
        for (const std::size_t i : Running)
            if (RunsOn(Feed.Services[i], day)) {
                service.Sum += Parts[i].Sum;
                service.Trips += Parts[i].Trips;
            }
        return service;
    }

    // The days where what runs may change from the week before: between
    // them, a day runs what the same weekday a week earlier runs.
    std::set<int> Changes() const
    {
        std::set<int> changes = {Feed.FirstDay, Feed.LastDay + 1};
        for (const std::size_t i : Running) {
            const TFeedService& service = Feed.Services[i];
            if (service.Start <= service.End) {
                changes.insert(service.Start);
                changes.insert(service.End + 1);
            }
            for (const std::vector<int>* days : {&service.Added, &service.Removed})
                for (const int day : *days) {
                    changes.insert(day);
                    changes.insert(day + 1);
                }
        }
        return changes;
    }

private:
    const TFeed& Feed;
    std::vector<TService> Parts;
    std::vector<std::size_t> Running;
};

struct TTally {
    long Days = 0;
    int First = 0;
};

// Whether `day` runs the service that the most days of its weekday run
// within the weeks around it.
bool RunsItsUsualService(const TFeed& feed, const TDayServices& services, int day)
{
    const TService own = services.On(day);
    if (own.Trips == 0)
        return false;
    std::unordered_map<TService, int, TServiceHash> days;
    for (int week = -AroundWeeks; week <= AroundWeeks; ++week) {
        const int other = day + 7 * week;
        if (other >= feed.FirstDay && other <= feed.LastDay)
            ++days[services.On(other)];
    }
    const int ownDays = days[own];
    for (const auto& [service, count] : days)
        if (service.Trips > 0 && count > ownDays)
            return false;
    return true;
}

}  // namespace

std::optional<int> TypicalDay(const TFeed& feed, const std::vector<bool>& routes, std::optional<int> today)
{
    if (feed.FirstDay > feed.LastDay)
        return std::nullopt;
    const TDayServices services(feed, routes);
    if (today && *today >= feed.FirstDay && *today <= feed.LastDay && RunsItsUsualService(feed, services, *today))
        return today;
    // Between two changes each weekday runs one service: its first day there
    // stands for all of them.
    std::unordered_map<TService, TTally, TServiceHash> tallies;
    const std::set<int> changes = services.Changes();
    for (auto change = changes.begin(); std::next(change) != changes.end(); ++change) {
        const int from = std::max(*change, feed.FirstDay);
        const int to = std::min(*std::next(change), feed.LastDay + 1);
        for (int day = from; day < to && day < from + 7; ++day) {
            const TService service = services.On(day);
            if (service.Trips == 0)
                continue;
            const auto [tally, added] = tallies.try_emplace(service, TTally{0, day});
            tally->second.Days += (to - 1 - day) / 7 + 1;
        }
    }
    std::optional<int> typical;
    const TService* best = nullptr;
    long bestDays = 0;
    for (const auto& [service, tally] : tallies) {
        const bool better = !best || tally.Days > bestDays
                            || (tally.Days == bestDays
                                && (service.Trips > best->Trips || (service.Trips == best->Trips && tally.First < *typical)));
        if (better) {
            best = &service;
            bestDays = tally.Days;
            typical = tally.First;
        }
    }
    return typical;
}

}  // namespace Mivel
