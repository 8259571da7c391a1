#pragma once

#include "traffic/ServiceClockText.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Mivel {

// A time of the service day as a user types it, "H:MM" or "H:MM:SS", hours
// 0 to 47; as seconds from 00:00:00.
std::optional<std::int32_t> ParseTimeOfDay(const QString& text);

}  // namespace Mivel
