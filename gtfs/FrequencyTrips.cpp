#include "gtfs/FrequencyTrips.h"

#include <algorithm>
#include <cstdint>

namespace Mivel {

std::vector<int> FrequencyStarts(const std::vector<TFrequency>& entries)
{
    std::vector<int> starts;
    for (const TFrequency& entry : entries) {
        if (entry.Headway <= 0)
            continue;
        // Wide, so that a headway near the largest int cannot overflow.
        for (std::int64_t time = entry.Start; time < entry.End; time += entry.Headway)
            starts.push_back(static_cast<int>(time));
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

}  // namespace Mivel
