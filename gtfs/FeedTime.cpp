/*
 * Reads times written as text into seconds. Feed times go through TimeParts, which checks only the
 * form, so that ParseFeedTime can refuse a range that HasTimeForm still recognises. Clock and
 * service times share ParseHoursMinutes and differ only in their last hour; spaces are not trimmed
 * there, so " 8:05" is refused.
 */
#include "gtfs/FeedTime.h"

#include "line/LineFileLimits.h"

namespace Mivel {

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Digits alone, one to `most` of them.
std::optional<int> Digits(std::string_view text, std::size_t least, std::size_t most)
{
    // The length limits refuse empty text and, at three digits or fewer for the callers here, keep
    // the sum below from overflowing.
    if (text.size() < least || text.size() > most)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The hours, minutes and seconds of H:MM:SS or HH:MM:SS, in any range.
struct TTimeParts {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};

std::optional<TTimeParts> TimeParts(std::string_view text)
{
    text = Trimmed(text);
    const std::size_t first = text.find(':');
    // The size is tested before the second colon is looked at, so that index is inside the text.
    // In "8:05:00" the first colon is at 1, the size is 7 and the second colon is at 4.
    if (first == std::string_view::npos || text.size() != first + 6 || text[first + 3] != ':')
        return std::nullopt;
    // Three digits of hours reach days ahead, which no trip runs to.
    const std::optional<int> hours = Digits(text.substr(0, first), 1, 3);
    const std::optional<int> minutes = Digits(text.substr(first + 1, 2), 2, 2);
    const std::optional<int> seconds = Digits(text.substr(first + 4, 2), 2, 2);
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return TTimeParts{*hours, *minutes, *seconds};
}

}  // namespace

std::optional<int> ParseFeedTime(std::string_view text)
{
    const std::optional<TTimeParts> parts = TimeParts(text);
    if (!parts || parts->Minutes > 59 || parts->Seconds > 59)
        return std::nullopt;
    // Hours past 24 simply count on: "25:10:30" gives 90000 + 600 + 30 = 90630.
    return parts->Hours * 3600 + parts->Minutes * 60 + parts->Seconds;
}

bool HasTimeForm(std::string_view text)
{
    return TimeParts(text).has_value();
}

namespace {

std::optional<int> ParseHoursMinutes(std::string_view text, int lastHour)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> hours = Digits(text.substr(0, colon), 1, 2);
    // All that follows the first colon must be two digits, so "8:05:00" is refused here.
    const std::optional<int> minutes = Digits(text.substr(colon + 1), 2, 2);
    if (!hours || !minutes || *hours > lastHour || *minutes > 59)
        return std::nullopt;
    return *hours * 3600 + *minutes * 60;
}

}  // namespace

std::optional<int> ParseClock(std::string_view text)
{
    return ParseHoursMinutes(text, 23);
}

std::optional<int> ParseServiceTime(std::string_view text)
{
    // The bound is inclusive: an hour equal to MaxClockHours is accepted.
    return ParseHoursMinutes(text, MaxClockHours);
}

}  // namespace Mivel
