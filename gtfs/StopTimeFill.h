#pragma once

#include "gtfs/Feed.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Mivel {

struct TFilledStopTime {
    std::int32_t Arrive = 0;
    std::int32_t Depart = 0;
};

// rows: one trip's stop times in stop_sequence order (NoTime where the feed
// gives none); distances: each row's stop's distance along the trip's path
// (non-decreasing, any unit).
//
// Every stop's times in whole seconds, each arrival at most its departure
// and at least the departure before it:
// - a stop given only an arrival or only a departure has both at that time;
// - a stop with no times is timed by its distance between the timed stops
//   around it, with no dwell;
// - stops in a row at one time (a feed rounded to the minute) would have the
//   train jump: their times are dropped and the stops timed by distance
//   between the times around them, as stops without times are. A dwell next
//   to such a run gives half of itself to the running. A run that starts
//   the trip keeps the first stop's time and spreads forward; one that ends
//   it keeps the last stop's and spreads back over the gap before it. A trip
//   all at one time is left so.
// Where the distances do not grow, stops take equal shares of the time.
// Nothing when the first or last stop has no time, or a time goes back.
std::optional<std::vector<TFilledStopTime>> FillStopTimes(std::span<const TStopTime> rows,
                                                          std::span<const double> distances);

}  // namespace Mivel
