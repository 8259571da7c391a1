#pragma once

#include "gtfs/Feed.h"
#include "gtfs/FeedProblem.h"
#include "gtfs/FeedSource.h"

namespace Mivel {

// Tells each file the import needs that the feed lacks, before any file is
// read, so that such a feed is refused at once, however large the files it
// has; `timetable`: stops.txt and stop_times.txt too, which choosing the
// routes and the day does not need. Whether the feed has them all.
bool FindNeededFiles(TFeedSource& source, bool timetable, TFeedProblems& problems);

// Reads what choosing the routes and the day needs: the first agency's
// name, the routes, the services of calendar.txt and calendar_dates.txt,
// and the trips. Every problem is added; the feed is then incomplete.
TFeed ReadFeedBase(TFeedSource& source, TFeedProblems& problems);

// Reads stops.txt into the feed, each stop's parent station found.
void ReadStops(TFeedSource& source, TFeed& feed, TFeedProblems& problems);

}  // namespace Mivel
