#pragma once

#include "gtfs/Feed.h"
#include "gtfs/FeedProblem.h"
#include "gtfs/FeedSource.h"

namespace Mivel {

// Reads what choosing the routes and the day needs: the first agency's
// name, the routes, the services of calendar.txt and calendar_dates.txt,
// and the trips. Every problem is added; the feed is then incomplete.
TFeed ReadFeedBase(TFeedSource& source, TFeedProblems& problems);

// Reads stops.txt into the feed, each stop's parent station found.
void ReadStops(TFeedSource& source, TFeed& feed, TFeedProblems& problems);

}  // namespace Mivel
