#pragma once

#include "gtfs/Feed.h"
#include "gtfs/FeedProblem.h"
#include "line/LineFileLimits.h"

#include <string>
#include <vector>

namespace Mivel {

// The routes `asked` names, each a route_id or else every route of that
// route_short_name, or without any, every route of a rail type; marked by
// index. Tells a name that matches nothing, no rail route, or more routes
// than the `most` lines a line file of the version made holds.
std::vector<bool> ChooseRoutes(const TFeed& feed, const std::vector<std::string>& asked, std::size_t most,
                               TFeedProblems& problems);

}  // namespace Mivel
