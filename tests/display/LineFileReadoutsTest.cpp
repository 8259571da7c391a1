/*
 * Runs a small line file simulation and checks the texts formed from it: the panel's readouts for
 * train one, and the length of the line. File builds the lines, the simulation is advanced tick by
 * tick and possibly reversed, and only then are the texts formed. A second, quite different line
 * is present throughout, so that a value taken from the wrong line shows.
 */
#include "display/LineFileReadouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mivel {

namespace {

// A first line of two trains, launched on ticks 1 and 2 and stepping a pixel a tick,
// and a second line that the panel ignores.
TLineFile File(std::vector<TMapPoint> vertices)
{
    TFileLine first;
    first.Code = "A";
    first.Vertices = std::move(vertices);
    first.Trains = 2;
    first.Headway = 0.01;
    // Copied before its own values are set, so the second line also has two trains and differs in
    // code, path and headway only.
    TFileLine second = first;
    second.Code = "B";
    second.Vertices = {{0, 0}, {0, 500}};
    second.Headway = 0.02;
    TLineFile file;
    file.Lines = {first, second};
    return file;
}

struct TReadoutsCase {
    const char* What;
    std::vector<TMapPoint> Vertices;
    int Ticks;
    // Reverses the trains after the last tick, with no tick following, so the direction changes
    // but the position does not.
    bool SensAtTheEnd;
    // In member order: x, y, slope, intercept, number of trains launched, and direction, which is
    // 1 or -1.
    TReadouts Expected;
};

void PrintTo(const TReadoutsCase& c, std::ostream* os)
{
    *os << c.What;
}

class LineFilePanel : public testing::TestWithParam<TReadoutsCase> {};

TEST_P(LineFilePanel, DescribesTheFirstLinesTrainOne)
{
    const TReadoutsCase& c = GetParam();
    TLineFileSimulation sim = StartLineFileSimulation(File(c.Vertices));
    // With 0 ticks the readouts show the state straight after the start, with no train launched.
    for (int tick = 0; tick < c.Ticks; ++tick)
        AdvanceLineFileTick(sim);
    if (c.SensAtTheEnd)
        ReverseLineFileTrains(sim);
    const TReadouts shown = FormLineFileReadouts(sim);
    EXPECT_EQ(shown.Edit3, c.Expected.Edit3);
    EXPECT_EQ(shown.Edit4, c.Expected.Edit4);
    EXPECT_EQ(shown.Edit5, c.Expected.Edit5);
    EXPECT_EQ(shown.Edit6, c.Expected.Edit6);
    EXPECT_EQ(shown.Edit7, c.Expected.Edit7);
    EXPECT_EQ(shown.Edit9, c.Expected.Edit9);
}

// On the slope, ten pixels along a 3-4-5 triangle lead from (10, 0) to (16, 8). A vertical segment
// has no finite slope and shows 0.00 for both coefficients. Fifty ticks end exactly on the vertex
// (40, 40), which already reads as segment 2.
INSTANTIATE_TEST_SUITE_P(LineFileReadouts, LineFilePanel, testing::Values(
    // Parked at vertex 0, on segment 1, y = 4/3·x - 40/3.
    TReadoutsCase{"ParkedAtVertexZero", {{10, 0}, {40, 40}}, 0, false,
                 {"10.00", "0.00", "1.33", "-13.33", "0", "1"}},
    TReadoutsCase{"OnASlope", {{10, 0}, {40, 40}}, 10, false, {"16.00", "8.00", "1.33", "-13.33", "2", "1"}},
    // 0 / -100 is -0, and b = 20 - 10·(-0) = 20: the city line's horizontal
    // segments read the same way.
    TReadoutsCase{"OnAHorizontalSegment", {{10, 20}, {110, 20}}, 5, false,
                 {"15.00", "20.00", "-0.00", "20.00", "2", "1"}},
    TReadoutsCase{"OnAVerticalSegment", {{50, 200}, {50, 20}}, 30, false, {"50.00", "170.00", "0.00", "0.00", "2", "1"}},
    // Segment 2 runs from (40, 40) to (40.5, 41): a = 2, b = 40 - 40·2.
    TReadoutsCase{"OnTheSecondSegmentInbound", {{10, 0}, {40, 40}, {40.5, 41}}, 50, true,
                 {"40.00", "40.00", "2.00", "-40.00", "2", "-1"}}),
    [](const testing::TestParamInfo<TReadoutsCase>& info) { return std::string(info.param.What); });

TEST(LineFileLengthText, RoundsTheFirstLinesLengthHalfAwayFromZero)
{
    // The case of 10.5 decides the rule, since rounding halves to even would give 10. In the last
    // one the segments add up to 5 + 0.5 = 5.5 and give 6.
    const struct {
        std::vector<TMapPoint> Vertices;
        const char* Text;
    } cases[] = {
        {{{10, 0}, {40, 40}}, "50"},
        {{{0, 0}, {10.5, 0}}, "11"},
        {{{0, 0}, {10.49, 0}}, "10"},
        {{{0, 0}, {3, 4}, {3, 4.5}}, "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(LineFileLengthText(StartLineFileSimulation(File(c.Vertices))), c.Text);
    }
}

}  // namespace

}  // namespace Mivel
