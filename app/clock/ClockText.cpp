/*
 * Reads a typed time as it stands, then with seconds added, so that 8:41 is tried as 8:41:00.
 */
#include "app/clock/ClockText.h"

#include "line/ClockTime.h"

namespace Mivel {

std::optional<std::int32_t> ParseTimeOfDay(const QString& text)
{
    const std::string typed = text.trimmed().toStdString();
    if (const std::optional<std::int32_t> seconds = ParseClockTime(typed))
        return seconds;
    return ParseClockTime(typed + ":00");
}

}  // namespace Mivel
