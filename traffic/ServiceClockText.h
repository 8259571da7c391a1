#pragma once

#include "traffic/TrafficModel.h"

#include <QString>

#include <cstdint>

namespace Mivel {

// What the clock over the map says: "HH:MM:SS" as a watch shows it, so that
// a timetable's 25:10 reads 01:10, and under it the day that time falls on,
// in the user's language. The window's clock and the trace tool's frames
// both show it.
QString ServiceClockText(const TServiceClock& clock);
// The second the clock shows at `centiseconds`: a second shows whole until
// it is over.
std::int64_t ShownSecond(std::int64_t centiseconds);

}  // namespace Mivel
