#pragma once

#include "traffic/TrafficModel.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Mivel {

// What the clock over the map says: "HH:MM:SS" as a watch shows it, so that
// a timetable's 25:10 reads 01:10, and under it the day that time falls on,
// in the user's language.
QString ServiceClockText(const TServiceClock& clock);
// The second the clock shows at `centiseconds`: a second shows whole until
// it is over.
std::int64_t ShownSecond(std::int64_t centiseconds);

// A time of the service day as a user types it, "H:MM" or "H:MM:SS", hours
// 0 to 47; as seconds from 00:00:00.
std::optional<std::int32_t> ParseTimeOfDay(const QString& text);

}  // namespace Mivel
