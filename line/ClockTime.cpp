/*
 * Turns the times and dates of a timetable into numbers and back. Both parsers follow one pattern:
 * the length and separators are checked first, so that the fixed offsets lie inside the text, then
 * Digits reads each part, then the ranges are checked. Text that breaks a rule gives nothing; the
 * writers do no checks and expect values in range.
 */
#include "line/ClockTime.h"

#include "line/LineFileLimits.h"

#include <cstdio>

namespace Mivel {

namespace {

// The whole number `digits` long at `text`'s start, digits only.
std::optional<int> Digits(std::string_view text, std::size_t digits)
{
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

}  // namespace

std::optional<std::int32_t> ParseClockTime(std::string_view text)
{
    // Seven characters can only be H:MM:SS and eight HH:MM:SS. For other lengths the two digits
    // assumed here make the size test below fail.
    const std::size_t hourDigits = text.size() == 7 ? 1 : 2;
    if (text.size() != hourDigits + 6 || text[hourDigits] != ':' || text[hourDigits + 3] != ':')
        return std::nullopt;
    const std::optional<int> hours = Digits(text, hourDigits);
    const std::optional<int> minutes = Digits(text.substr(hourDigits + 1), 2);
    const std::optional<int> seconds = Digits(text.substr(hourDigits + 4), 2);
    if (!hours || !minutes || !seconds || *hours > MaxClockHours || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    // 25:10:05 gives (25 * 60 + 10) * 60 + 5 = 90605.
    return (*hours * 60 + *minutes) * 60 + *seconds;
}

std::string ClockTimeText(std::int32_t seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string ClockTickText(std::int64_t centiseconds)
{
    // The sign comes off first, since % of a negative number leaves negative parts: -150 is
    // written -00:00:01.50.
    const char* sign = centiseconds < 0 ? "-" : "";
    const long long value = centiseconds < 0 ? -centiseconds : centiseconds;
    const long long seconds = value / 100;
    char text[40];
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld.%02lld", sign, seconds / 3600, seconds / 60 % 60,
                  seconds % 60, value % 100);
    return text;
}

std::optional<TServiceDay> ParseServiceDay(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = Digits(text, 4);
    const std::optional<int> month = Digits(text.substr(5), 2);
    const std::optional<int> day = Digits(text.substr(8), 2);
    // The month's range is tested before DaysInMonth, which uses the month as an index into its
    // table.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return TServiceDay{*year, *month, *day};
}

std::string ServiceDayText(const TServiceDay& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return text;
}

}  // namespace Mivel
