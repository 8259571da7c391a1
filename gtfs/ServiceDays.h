#pragma once

#include "gtfs/Feed.h"

#include <optional>
#include <vector>

namespace Mivel {

// Whether the service runs on `day`: a day calendar_dates.txt removes does
// not run, one it adds does, and otherwise a weekday of its span in
// calendar.txt.
bool RunsOn(const TFeedService& service, int day);

// How many trips of the routes marked in `routes` run on `day`.
int TripsOn(const TFeed& feed, const std::vector<bool>& routes, int day);

// The first day of the feed's span on which the marked routes run the most
// trips; nothing when they run on no day of it.
std::optional<int> BusiestDay(const TFeed& feed, const std::vector<bool>& routes);

}  // namespace Mivel
