/*
 * Pins the text of the numbers shown in the window. RealToText takes a value, a least width and a
 * count of decimals, and is tried on ties, signs, padding and extremes; IntToText gets the ends of
 * its range. The last test goes through a running simulation to FormReadouts.
 */
#include "display/Readouts.h"

#include "tests/display/FrameFixture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace Mivel {

namespace {

// The width is a minimum and never cuts: 489.0 at width 3 with 2 decimals still gives the six
// characters "489.00".
struct RealCase {
    double value;
    int width;
    int decimals;
    const char* text;
};

TEST(RealToText, RoundsHalvesOfTheExactBinaryValueAwayFromZero)
{
    // The tie is judged on the stored double, not on the decimal written here. 0.375 is exact, so
    // 37.5 hundredths go up to 0.38; 2.675 is stored a little lower and goes down to 2.67.
    const RealCase cases[] = {
        {0.125, 3, 2, "0.13"},      // exact tie: away from zero, where printf goes to even
        {-0.125, 3, 2, "-0.13"},
        {2.5, 1, 0, "3"},
        {0.375, 3, 2, "0.38"},
        {2.675, 3, 2, "2.67"},      // stored just below the tie
        {1.005, 3, 2, "1.00"},
        {0.135, 3, 2, "0.14"},      // stored just above the tie
        {0.12499999999999999, 3, 2, "0.12"},
        {9.995, 3, 2, "9.99"},
        {9.996, 3, 2, "10.00"},     // carry into a new digit
        {99.5, 1, 0, "100"},
        {-9.875, 3, 2, "-9.88"},
        {82.0, 3, 2, "82.00"},
        {654.28030303030303, 2, 2, "654.28"},
        {-131.0 / 132.0, 2, 2, "-0.99"},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RealToText(c.value, c.width, c.decimals), c.text);
    }
}

TEST(RealToText, TakesTheSignFromTheSignBit)
{
    // A comparison with zero would miss -0.0, and one made after rounding would miss -0.001. Both
    // must keep their minus.
    const RealCase cases[] = {
        {-0.0, 3, 2, "-0.00"},
        {0.0, 3, 2, "0.00"},
        {-0.001, 3, 2, "-0.00"},
        {-0.004999, 3, 2, "-0.00"},
        {-0.005, 3, 2, "-0.01"},   // stored just above the tie in magnitude
        {-std::numeric_limits<double>::denorm_min(), 3, 2, "-0.00"},
        {std::numeric_limits<double>::denorm_min(), 3, 2, "0.00"},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RealToText(c.value, c.width, c.decimals), c.text);
    }
}

TEST(RealToText, PadsOnTheLeftToTheWidthOnly)
{
    // The sign counts towards the width: "-1.5" has four characters, so width 6 adds two spaces.
    const RealCase cases[] = {
        {5.0, 8, 2, "    5.00"},
        {-1.5, 6, 1, "  -1.5"},
        {-0.0, 6, 2, " -0.00"},
        {489.0, 3, 2, "489.00"},
        {7.0, 0, 0, "7"},
        {1e20, 3, 2, "100000000000000000000.00"},
        {1180591620717411303424.0, 3, 1, "1180591620717411303424.0"},  // 2^70
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RealToText(c.value, c.width, c.decimals), c.text);
    }
}

TEST(RealToText, WritesEveryDigitOfTheLargestValues)
{
    const std::string text = RealToText(-DBL_MAX, 3, 2);
    // A minus, 309 digits, then the point and two decimals: 313 characters.
    EXPECT_EQ(text.size(), 1u + 309u + 3u);
    EXPECT_EQ(text.substr(0, 18), "-17976931348623157");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(RealToText, NamesInfinitiesAndNotANumber)
{
    EXPECT_EQ(RealToText(std::numeric_limits<double>::infinity(), 5, 2), "  inf");
    EXPECT_EQ(RealToText(-std::numeric_limits<double>::infinity(), 3, 2), "-inf");
    EXPECT_EQ(RealToText(std::nan(""), 3, 2), "nan");
}

TEST(IntToText, IsPlainDecimal)
{
    EXPECT_EQ(IntToText(915), "915");
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-1), "-1");
    // The one value whose magnitude does not fit in a long long, so negating it first would
    // overflow.
    EXPECT_EQ(IntToText(LLONG_MIN), "-9223372036854775808");
}

TEST(FormReadouts, ReadASegmentOutsideTheTableAsVertical)
{
    FrameFixture f;
    f.runUntil(126);
    for (const std::uint8_t seg : {0, 15, 255}) {
        // Set by hand after the run, just before reading, so no tick can replace it.
        f.sim.Rames[1].Seg = seg;
        const TReadouts readouts = FormReadouts(f.sim);
        EXPECT_EQ(readouts.Edit5, "0.00");
        EXPECT_EQ(readouts.Edit6, "0.00");
    }
}

}  // namespace

}  // namespace Mivel
