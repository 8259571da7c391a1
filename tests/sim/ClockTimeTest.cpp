/*
 * Checks the reading and writing of clock times and service days, and the default codes given to
 * lines. The tables pair each text with the value expected, or with no value where the text must
 * be refused.
 */
#include "line/ClockTime.h"
#include "line/LineCodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Mivel {

namespace {

TEST(ClockTime, ReadsHoursZeroTo47AndNothingElse)
{
    // The hour may have one digit, but the minute needs two. 47:59:59 is 48 * 3600 - 1 = 172799,
    // the last second accepted.
    const struct {
        const char* Text;
        std::optional<std::int32_t> Seconds;
    } cases[] = {
        {"00:00:00", 0},          {"8:05:09", 8 * 3600 + 5 * 60 + 9},
        {"08:05:09", 29109},      {"47:59:59", 172799},
        {"48:00:00", std::nullopt}, {"12:60:00", std::nullopt},
        {"12:00:60", std::nullopt}, {"123:00:00", std::nullopt},
        {"12:0:00", std::nullopt},  {"12-00-00", std::nullopt},
        {"+1:00:00", std::nullopt}, {" 1:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseClockTime(c.Text), c.Seconds) << c.Text;
}

TEST(ClockTime, WritesHoursPastMidnightAsTheTimetableDoes)
{
    EXPECT_EQ(ClockTimeText(25 * 3600 + 10 * 60 + 5), "25:10:05");
    EXPECT_EQ(ClockTimeText(5), "00:00:05");
    // Ticks are hundredths of a second, 360000 to the hour, so 123 of them past eight are 1.23 s.
    // Below zero the sign stands before the whole time.
    EXPECT_EQ(ClockTickText(8 * 360000 + 123), "08:00:01.23");
    EXPECT_EQ(ClockTickText(47 * 360000 + 59 * 6000 + 5999), "47:59:59.99");
    EXPECT_EQ(ClockTickText(-1), "-00:00:00.01");
}

TEST(ClockTime, ReadsADayThatExists)
{
    // 2000 is a leap year since 400 divides it, while 1900 is not.
    const struct {
        const char* Text;
        std::optional<TServiceDay> Day;
    } cases[] = {
        {"2027-01-04", TServiceDay{2027, 1, 4}}, {"2028-02-29", TServiceDay{2028, 2, 29}},
        {"2000-02-29", TServiceDay{2000, 2, 29}}, {"1900-02-29", std::nullopt},
        {"2027-04-31", std::nullopt},            {"2027-13-01", std::nullopt},
        {"2027-00-10", std::nullopt},            {"0000-01-01", std::nullopt},
        {"2027-1-04", std::nullopt},             {"2027/01/04", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseServiceDay(c.Text), c.Day) << c.Text;
        // A refused text has no day to write back; an accepted one must come back unchanged.
        if (c.Day) {
            EXPECT_EQ(ServiceDayText(*c.Day), c.Text);
        }
    }
}

TEST(LineCodes, GivesAToZThenTwoLettersSkippingCodesInUse)
{
    EXPECT_EQ(DefaultLineCode(0), "A");
    EXPECT_EQ(DefaultLineCode(25), "Z");
    EXPECT_EQ(DefaultLineCode(26), "AA");
    EXPECT_EQ(DefaultLineCode(27), "AB");
    // 26 one-letter codes and 26 * 26 = 676 two-letter ones fill indexes 0 to 701, so 702 starts
    // the three-letter codes.
    EXPECT_EQ(DefaultLineCode(26 + 26 * 26 - 1), "ZZ");
    EXPECT_EQ(DefaultLineCode(26 + 26 * 26), "AAA");

    std::vector<TFileLine> lines(30);
    lines[0].Code = "B";
    lines[29].Code = "AA";
    GiveDefaultLineCodes(lines);
    EXPECT_EQ(lines[1].Code, "A");
    EXPECT_EQ(lines[2].Code, "C");
    EXPECT_EQ(lines[25].Code, "Z");
    EXPECT_EQ(lines[26].Code, "AB") << "AA is taken by a later line";
    EXPECT_EQ(lines[28].Code, "AD");
}

}  // namespace

}  // namespace Mivel
