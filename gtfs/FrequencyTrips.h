#pragma once

#include "gtfs/Feed.h"

#include <vector>

namespace Mivel {

// The first departures, in seconds, of the trips that a trip's
// frequencies.txt entries stand for, in time order: start_time, then one
// every headway_secs while before end_time, whether the times are exact or a
// headway kept. Entries that overlap give each departure once.
std::vector<int> FrequencyStarts(const std::vector<TFrequency>& entries);

}  // namespace Mivel
