/*
 * Splits a clock's hundredths into whole days and a second of the day, then writes the time and,
 * if a service day is known, the date that many days on.
 */
#include "traffic/ServiceClockText.h"

#include "line/ClockTime.h"

#include <QDate>
#include <QLocale>

#include <utility>

namespace Mivel {

namespace {

constexpr std::int64_t SecondsADay = 24 * 60 * 60;

// Whole days and the second within the day, the second never negative.
std::pair<std::int64_t, std::int64_t> DayAndSecond(std::int64_t centiseconds)
{
    const std::int64_t seconds = ShownSecond(centiseconds);
    std::int64_t days = seconds / SecondsADay;
    std::int64_t second = seconds % SecondsADay;
    // Division truncates towards zero, so second -1 comes as day 0, second -1, and becomes day -1,
    // second 86399.
    if (second < 0) {
        second += SecondsADay;
        --days;
    }
    return {days, second};
}

}  // namespace

std::int64_t ShownSecond(std::int64_t centiseconds)
{
    // Rounds down below zero too: -50 gives 0 - 1 = -1, not 0.
    return centiseconds / 100 - (centiseconds % 100 < 0 ? 1 : 0);
}

QString ServiceClockText(const TServiceClock& clock)
{
    const auto [days, second] = DayAndSecond(clock.Centiseconds);
    QString text = QString::fromStdString(ClockTimeText(static_cast<std::int32_t>(second)));
    if (clock.Day) {
        const QDate day = QDate(clock.Day->Year, clock.Day->Month, clock.Day->Day).addDays(days);
        text += QLatin1Char('\n') + QLocale().toString(day, QLocale::LongFormat);
    }
    return text;
}

}  // namespace Mivel
