/*
 * Marks the routes to import, by the names asked for or else by rail type, and reports what goes
 * wrong as problems. The marks are returned even when a problem was added.
 */
#include "gtfs/RouteChoice.h"

#include "gtfs/RouteKind.h"

#include <algorithm>

namespace Mivel {

std::vector<bool> ChooseRoutes(const TFeed& feed, const std::vector<std::string>& asked, std::size_t most,
                               TFeedProblems& problems)
{
    std::vector<bool> chosen(feed.Routes.size());
    for (const std::string& name : asked) {
        // An id wins: a name that is one route's id and another's short name marks only the first.
        // An id held as NoRow is tried as a short name.
        if (const auto found = feed.RouteIndex.find(name); found != feed.RouteIndex.end() && found->second != NoRow) {
            chosen[static_cast<std::size_t>(found->second)] = true;
            continue;
        }
        bool matched = false;
        for (std::size_t i = 0; i < feed.Routes.size(); ++i)
            if (feed.Routes[i].ShortName == name) {
                // No stop at the first match, as routes may share a short name.
                chosen[i] = true;
                matched = true;
            }
        if (!matched)
            problems.Add(TFeedProblemKind::NoSuchRoute, {}, 0, {name});
    }
    if (asked.empty()) {
        for (std::size_t i = 0; i < feed.Routes.size(); ++i)
            chosen[i] = IsRailType(feed.Routes[i].Type);
        if (std::find(chosen.begin(), chosen.end(), true) == chosen.end())
            problems.Add(TFeedProblemKind::NoRailRoutes);
    }
    // Counts marks, not names, so a route asked for twice counts once.
    const auto count = static_cast<std::size_t>(std::count(chosen.begin(), chosen.end(), true));
    if (count > most)
        problems.Add(TFeedProblemKind::TooManyRoutes, {}, 0, {std::to_string(count), std::to_string(most)});
    return chosen;
}

}  // namespace Mivel
