#pragma once

#include "line/LineFile.h"

namespace Mivel {

// A day of a large network, made in memory: `lines` lines of 40 stations
// over a 4,000 x 3,000 map, every other one a loop, each running
// `tripsPerLine` trips of 20 stops from 05:00 to past midnight, most of them
// in the morning and evening peaks. The clock is 00:00:00.
TLineFile DayOfTrips(int lines, int tripsPerLine);

// The busiest hour's middle: when the profile above runs the most trips.
inline constexpr std::int32_t BusiestTime = 8 * 3600 + 40 * 60;

}  // namespace Mivel
