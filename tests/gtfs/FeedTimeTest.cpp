/*
 * Pins how texts become numbers: feed times and clock times become seconds, dates become days
 * counted from 1970-01-01. Each reader gets good texts with their values and bad ones that must
 * give nullopt, never a nearby value.
 */
#include "gtfs/FeedDate.h"
#include "gtfs/FeedTime.h"
#include "line/ClockTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Mivel {

namespace {

TEST(FeedTime, ReadsFeedTimes)
{
    // Hours take one to three digits and may pass 24, as a trip can run on after midnight; minutes
    // and seconds need two. "8:05:09" is 28800 + 300 + 9 = 29109.
    const struct {
        const char* Text;
        std::optional<int> Seconds;
    } cases[] = {
        {"08:05:09", 8 * 3600 + 5 * 60 + 9},
        {"8:05:09", 8 * 3600 + 5 * 60 + 9},
        {" 7:00:00 ", 7 * 3600},
        {"25:10:00", 25 * 3600 + 600},
        {"100:00:00", 100 * 3600},
        {"00:00:00", 0},
        {"8:5:09", std::nullopt},
        {"08:60:00", std::nullopt},
        {"08:00:61", std::nullopt},
        {"08:00", std::nullopt},
        {"1000:00:00", std::nullopt},
        {"-1:00:00", std::nullopt},
        {"08:00:00x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& time : cases)
        EXPECT_EQ(ParseFeedTime(time.Text), time.Seconds) << time.Text;
}

TEST(FeedTime, ReadsClockTimesOfTheOptions)
{
    EXPECT_EQ(ParseClock("08:00"), 8 * 3600);
    EXPECT_EQ(ParseClock("7:30"), 7 * 3600 + 1800);
    EXPECT_EQ(ParseClock("23:59"), 23 * 3600 + 59 * 60);
    for (const char* bad : {"24:00", "8:7", "08:00:00", "", "ab:cd"})
        EXPECT_EQ(ParseClock(bad), std::nullopt) << bad;
    // ParseClock stops at 23:59, but the text of a time keeps counting hours past 24.
    EXPECT_EQ(ClockTimeText(25 * 3600 + 61), "25:01:01");
}

TEST(FeedDate, ReadsDaysOfTheCalendar)
{
    EXPECT_EQ(ParseFeedDate("19700101"), 0);
    EXPECT_EQ(ParseFeedDate("20240229"), ParseIsoDate("2024-02-29"));
    EXPECT_EQ(IsoDate(*ParseFeedDate("20270104")), "2027-01-04");
    for (const char* bad : {"20230229", "20271301", "20270100", "2027014", "2027-01-04", ""})
        EXPECT_EQ(ParseFeedDate(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseIsoDate("2027-02-30"), std::nullopt);
    // 2027-01-04 is a Monday, 2027-01-10 a Sunday.
    EXPECT_EQ(Weekday(*ParseIsoDate("2027-01-04")), 0);
    EXPECT_EQ(Weekday(*ParseIsoDate("2027-01-10")), 6);
    // This day is number -1, so the weekday must come out right below zero too: 2, a Wednesday.
    EXPECT_EQ(Weekday(*ParseIsoDate("1969-12-31")), 2);
}

}  // namespace

}  // namespace Mivel
