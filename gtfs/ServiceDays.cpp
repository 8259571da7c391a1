#include "gtfs/ServiceDays.h"

#include "gtfs/FeedDate.h"

#include <algorithm>
#include <set>

namespace Mivel {

namespace {

// How many trips of the marked routes each service runs, a day it runs.
std::vector<int> TripsByService(const TFeed& feed, const std::vector<bool>& routes)
{
    std::vector<int> trips(feed.Services.size());
    for (const TFeedTrip& trip : feed.Trips)
        if (routes[static_cast<std::size_t>(trip.Route)])
            ++trips[static_cast<std::size_t>(trip.Service)];
    return trips;
}

int TripsOn(const TFeed& feed, const std::vector<int>& tripsByService, int day)
{
    int trips = 0;
    for (std::size_t i = 0; i < feed.Services.size(); ++i)
        if (tripsByService[i] > 0 && RunsOn(feed.Services[i], day))
            trips += tripsByService[i];
    return trips;
}

}  // namespace

bool RunsOn(const TFeedService& service, int day)
{
    if (std::binary_search(service.Removed.begin(), service.Removed.end(), day))
        return false;
    if (std::binary_search(service.Added.begin(), service.Added.end(), day))
        return true;
    return day >= service.Start && day <= service.End && (service.Weekdays >> Weekday(day) & 1) != 0;
}

int TripsOn(const TFeed& feed, const std::vector<bool>& routes, int day)
{
    return TripsOn(feed, TripsByService(feed, routes), day);
}

std::optional<int> BusiestDay(const TFeed& feed, const std::vector<bool>& routes)
{
    if (feed.FirstDay > feed.LastDay)
        return std::nullopt;
    const std::vector<int> tripsByService = TripsByService(feed, routes);
    // Between the days where a service's span starts or ends or a day is
    // added or removed, the count follows the weekday alone: the week after
    // each such day, and the days themselves, hold the first busiest day.
    std::set<int> starts = {feed.FirstDay};
    std::set<int> candidates;
    for (std::size_t i = 0; i < feed.Services.size(); ++i) {
        if (tripsByService[i] == 0)
            continue;
        const TFeedService& service = feed.Services[i];
        if (service.Start <= service.End) {
            starts.insert(service.Start);
            starts.insert(service.End + 1);
        }
        for (const std::vector<int>* days : {&service.Added, &service.Removed})
            for (const int day : *days) {
                candidates.insert(day);
                starts.insert(day + 1);
            }
    }
    for (const int start : starts)
        for (int day = start; day < start + 7; ++day)
            candidates.insert(day);
    std::optional<int> busiest;
    int most = 0;
    for (const int day : candidates) {
        if (day < feed.FirstDay || day > feed.LastDay)
            continue;
        const int trips = TripsOn(feed, tripsByService, day);
        if (trips > most) {
            most = trips;
            busiest = day;
        }
    }
    return busiest;
}

}  // namespace Mivel
