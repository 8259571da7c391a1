#pragma once

#include "gtfs/Feed.h"
#include "gtfs/FeedProblem.h"
#include "gtfs/FeedSource.h"

#include <vector>

namespace Mivel {

// The big files, read row by row, every row checked, and only the rows the
// import uses kept: those of the trips or shapes marked in `keep`.

// The stop times of the kept trips, by trip, then by stop_sequence; a stop
// time at a station is warned of in the feed's Warnings.
std::vector<TStopTime> ReadStopTimes(TFeedSource& source, TFeed& feed, const std::vector<bool>& keep,
                                     TFeedProblems& problems);

// The kept trips' entries of frequencies.txt, by trip.
std::vector<std::vector<TFrequency>> ReadFrequencies(TFeedSource& source, const TFeed& feed,
                                                     const std::vector<bool>& keep, TFeedProblems& problems);

// The kept shapes' points, by shape, each in shape_pt_sequence order.
std::vector<std::vector<TShapePoint>> ReadShapes(TFeedSource& source, const TFeed& feed,
                                                 const std::vector<bool>& keep, TFeedProblems& problems);

}  // namespace Mivel
