/*
 * Cuts rows sorted by trip into one slice per trip without copying them: a trip's rows run from
 * its entry in First to the next trip's, and the spans handed out point into Rows.
 */
#include "gtfs/TripTimes.h"

namespace Mivel {

TTripTimes::TTripTimes(std::vector<TStopTime> sorted, std::size_t tripCount)
    : Rows(std::move(sorted)), First(tripCount + 1)
{
    std::size_t row = 0;
    // Rows of trips 0, 0 and 2 out of three give First {0, 2, 2, 3}, so trip 1 is empty.
    for (std::size_t trip = 0; trip <= tripCount; ++trip) {
        while (row < Rows.size() && static_cast<std::size_t>(Rows[row].Trip) < trip)
            ++row;
        First[trip] = static_cast<std::uint32_t>(row);
    }
}

std::span<const TStopTime> TTripTimes::Of(int trip) const
{
    const auto index = static_cast<std::size_t>(trip);
    return std::span<const TStopTime>(Rows).subspan(First[index], First[index + 1] - First[index]);
}

}  // namespace Mivel
