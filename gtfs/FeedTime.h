#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Mivel {

// A feed's time of day, H:MM:SS or HH:MM:SS, in seconds from the service
// day's noon less twelve hours; past 24:00:00 for trips after midnight.
// Spaces around it are let be. Nothing when it is not such a time.
std::optional<int> ParseFeedTime(std::string_view text);

// Whether `text` is written as such a time, whatever its minutes and
// seconds: "25:61:00" is, "8:7:00" is not.
bool HasTimeForm(std::string_view text);

// A time of day as HH:MM (or H:MM), 00:00 to 23:59, in seconds.
std::optional<int> ParseClock(std::string_view text);
// The same of the service day, 00:00 to 47:59, as its trips run past midnight.
std::optional<int> ParseServiceTime(std::string_view text);

}  // namespace Mivel
