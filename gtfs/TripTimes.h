#pragma once

#include "gtfs/Feed.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Mivel {

// The kept stop times, found by trip.
class TTripTimes {
public:
    TTripTimes() = default;
    // `sorted` by trip, then by stop_sequence; trips count from 0 to
    // `tripCount` - 1.
    TTripTimes(std::vector<TStopTime> sorted, std::size_t tripCount);

    std::span<const TStopTime> Of(int trip) const;

private:
    std::vector<TStopTime> Rows;
    std::vector<std::uint32_t> First;  // each trip's first row, and one past the last trip's last
};

}  // namespace Mivel
