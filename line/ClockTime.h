#pragma once

#include "line/LineFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Mivel {

// A time of the service day, "H:MM:SS" or "HH:MM:SS", hours 0 to 47 so that
// a day's last trips run on past midnight; as seconds from 00:00:00.
std::optional<std::int32_t> ParseClockTime(std::string_view text);

// "HH:MM:SS", hours going on past 24 as a timetable's do.
std::string ClockTimeText(std::int32_t seconds);

// "HH:MM:SS.cc" of a time in hundredths of a second, for a tick's clock.
std::string ClockTickText(std::int64_t centiseconds);

// "YYYY-MM-DD", a date that exists.
std::optional<TServiceDay> ParseServiceDay(std::string_view text);
std::string ServiceDayText(const TServiceDay& day);

}  // namespace Mivel
