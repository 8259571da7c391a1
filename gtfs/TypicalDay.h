#pragma once

#include "gtfs/Feed.h"

#include <optional>
#include <vector>

namespace Mivel {

// A day's service, for the routes marked in `routes`: how many trips each
// of them runs that day. Two days run the same service when every marked
// route runs as many trips on both, whichever service_ids they come from.
//
// The feed's usual service is the one that runs on the most days of its
// span (days without trips aside); of those that tie, the one with more
// trips, then the one that runs first. A day runs its usual service when no
// other service runs on more of the days of its weekday within five weeks
// of it, in the span: a holiday, or a day calendar_dates.txt changes, does
// not, unless the weeks around it change the same way.
//
// The typical day: `today` when it lies in the span and runs its usual
// service; else the first day of the span that runs the feed's usual
// service. Nothing when the marked routes run on no day of the span.
std::optional<int> TypicalDay(const TFeed& feed, const std::vector<bool>& routes, std::optional<int> today);

}  // namespace Mivel
