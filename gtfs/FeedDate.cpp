/*
 * Converts dates between text and day numbers. Both parsers check the length of the text, then cut
 * it into digits for Day, which goes to a day number and back to refuse days the calendar lacks.
 * IsoDate takes the way back alone, and Weekday works on the number itself. No state is kept
 * between calls.
 */
#include "gtfs/FeedDate.h"

#include <cstdio>

namespace Mivel {

namespace {

// Howard Hinnant's civil calendar algorithms.
int DaysFromCivil(int year, int month, int day)
{
    // The year is taken to start in March, so that a leap day comes last in it: 2000-03-01 has
    // dayOfYear 0 in era 5 and gives 5 * 146097 - 719468 = 11017.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct TCivil {
    int Year;
    int Month;
    int Day;
};

TCivil CivilFromDays(int days)
{
    days += 719468;
    // For negative days the division must round down, not towards zero, or dayOfEra would come out
    // negative.
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = days - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shifted = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const int month = shifted < 10 ? shifted + 3 : shifted - 9;
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

std::optional<int> Number(std::string_view text)
{
    // An int is wide enough, as the parsers below pass four characters at most.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> Day(std::string_view year, std::string_view month, std::string_view day)
{
    const std::optional<int> y = Number(year);
    const std::optional<int> m = Number(month);
    const std::optional<int> d = Number(day);
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31)
        return std::nullopt;
    const int days = DaysFromCivil(*y, *m, *d);
    // 31 February comes back as another day.
    const TCivil civil = CivilFromDays(days);
    if (civil.Month != *m || civil.Day != *d)
        return std::nullopt;
    return days;
}

}  // namespace

std::optional<int> ParseFeedDate(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.size() != 8)
        return std::nullopt;
    return Day(text.substr(0, 4), text.substr(4, 2), text.substr(6, 2));
}

std::optional<int> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    return Day(text.substr(0, 4), text.substr(5, 2), text.substr(8, 2));
}

std::string IsoDate(int day)
{
    const TCivil civil = CivilFromDays(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.Year, civil.Month, civil.Day);
    return text;
}

// The remainder is negative for days before 1970, so 7 is added first: day -1 gives 6 + 3 = 9, and
// 9 % 7 is 2, a Wednesday.
int Weekday(int day)
{
    // 1970-01-01 was a Thursday.
    return ((day % 7) + 7 + 3) % 7;
}

}  // namespace Mivel
