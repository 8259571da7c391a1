#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Mivel {

// Days are counted from 1970-01-01, day 0, in the proleptic Gregorian
// calendar.

// A feed's date, YYYYMMDD; nothing when it is not a day of the calendar.
std::optional<int> ParseFeedDate(std::string_view text);

// A date as YYYY-MM-DD, as --date takes it.
std::optional<int> ParseIsoDate(std::string_view text);

// YYYY-MM-DD.
std::string IsoDate(int day);

// 0 for Monday to 6 for Sunday, as calendar.txt's columns run.
int Weekday(int day);

}  // namespace Mivel
