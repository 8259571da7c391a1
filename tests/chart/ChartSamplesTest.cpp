/*
 * Feeds samples with positions from small formulas and compares the kept points with lists worked
 * out by hand. A column covers the ticks from a multiple of its width up to the next, so with a
 * width of 10 the first column sees ticks 1 to 9. Drive passes its ticks in order, gaps included,
 * and Kept reduces train 0's points to what the lists state.
 */
#include "display/chart/ChartSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace Mivel {

namespace {

// Train 0 observed from tick 1 to `last`, where `along` puts it.
void Drive(TChartSamples& samples, std::uint64_t last, const std::function<std::optional<double>(std::uint64_t)>& along)
{
    for (std::uint64_t tick = 1; tick <= last; ++tick)
        samples.Observe(tick, 0, along(tick));
}

// A kept point without its Turn flag, so that whole traces compare with == and print readably on
// failure.
struct TSeen {
    std::uint64_t Tick;
    double Along;
    bool Joined;
    bool operator==(const TSeen&) const = default;
};

void PrintTo(const TSeen& seen, std::ostream* os)
{
    *os << "{" << seen.Tick << ", " << seen.Along << (seen.Joined ? ", joined}" : ", starts}");
}

std::vector<TSeen> Kept(const TChartSamples& samples)
{
    std::vector<TSeen> kept;
    for (const TChartPoint& point : samples.Points(0))
        kept.push_back({point.Tick, point.Along, point.Joined});
    return kept;
}

TEST(ChartSamples, AColumnKeepsTheLastTickItSaw)
{
    TChartSamples samples(1, 1000, false);
    samples.SetTicksPerColumn(10);
    Drive(samples, 35, [](std::uint64_t tick) { return 2.0 * tick; });
    EXPECT_EQ(Kept(samples), (std::vector<TSeen>{{9, 18, false}, {19, 38, true}, {29, 58, true}, {35, 70, true}}));
}

TEST(ChartSamples, AColumnWhereTheTrainTurnedKeepsTheTurn)
{
    TChartSamples samples(1, 1000, false);
    samples.SetTicksPerColumn(10);
    // Up to tick 14, then back down.
    Drive(samples, 25, [](std::uint64_t tick) { return tick <= 14 ? double(tick) : 28.0 - tick; });
    // Ticks 10 to 19 share a column, and 14 is kept although 19, at 9, came later.
    EXPECT_EQ(Kept(samples), (std::vector<TSeen>{{9, 9, false}, {14, 14, true}, {25, 3, true}}));
    EXPECT_TRUE(samples.Points(0)[1].Turn);
}

TEST(ChartSamples, StandingStillIsNoTurn)
{
    TChartSamples samples(1, 1000, false);
    samples.SetTicksPerColumn(10);
    // Up, standing from tick 12 to 16, up again.
    Drive(samples, 25, [](std::uint64_t tick) { return tick < 12 ? double(tick) : tick <= 16 ? 12.0 : tick - 4.0; });
    // Tick 19 is kept, not 12: the direction after the stop is the one before it.
    EXPECT_EQ(Kept(samples), (std::vector<TSeen>{{9, 9, false}, {19, 15, true}, {25, 21, true}}));
}

TEST(ChartSamples, ATraceBreaksWhereItsTrainDoesNotRunAndGoesOnInTheNextColumn)
{
    TChartSamples samples(1, 1000, false);
    samples.SetTicksPerColumn(10);
    Drive(samples, 30, [](std::uint64_t tick) { return tick == 13 || tick == 14 ? std::nullopt : std::optional(double(tick)); });
    // Column 10 to 19 keeps 12, the last tick before the gap; 15 to 19 are dropped and the new
    // piece starts at 29.
    EXPECT_EQ(Kept(samples), (std::vector<TSeen>{{9, 9, false}, {12, 12, true}, {29, 29, false}, {30, 30, true}}));
}

TEST(ChartSamples, ALoopsTraceBreaksWhereItsTrainPassesVertexZero)
{
    for (const int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        TChartSamples samples(1, 100, true);
        samples.SetTicksPerColumn(3);
        // The 10000 keeps the argument positive when running backwards: at tick 190 it is 10000 -
        // 1330 = 8670.
        Drive(samples, 190, [dir](std::uint64_t tick) { return std::fmod(10000.0 + dir * 7.0 * tick, 100.0); });
        const std::deque<TChartPoint>& points = samples.Points(0);
        int pieces = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            pieces += !points[i].Joined;
            if (points[i].Joined) {
                // Three ticks move the train 21; joined across vertex 0 the same step would read
                // as 79.
                EXPECT_LT(std::abs(points[i].Along - points[i - 1].Along), 50) << "at tick " << points[i].Tick;
            }
        }
        // Round the loop every 100 / 7 ticks: 13 times in 190.
        EXPECT_EQ(pieces, 14);
    }
}

TEST(ChartSamples, WiderColumnsKeepOneAColumnWithItsTurnsAndBreaks)
{
    TChartSamples samples(1, 1000, false);
    Drive(samples, 40, [](std::uint64_t tick) {
        if (tick == 25)
            return std::optional<double>();
        return std::optional(tick <= 14 ? double(tick) : 28.0 - tick);
    });
    // Widening after the fact regroups what was already observed. Ticks 20 to 29 come down to 24,
    // at 4, just before the gap, and the next piece starts at 39.
    samples.SetTicksPerColumn(10);
    EXPECT_EQ(Kept(samples),
              (std::vector<TSeen>{{9, 9, false}, {14, 14, true}, {24, 4, true}, {39, -11, false}, {40, -12, true}}));
}

TEST(ChartSamples, ForgetsWhatNoTraceFromATickOnNeeds)
{
    TChartSamples samples(2, 1000, false);
    samples.SetTicksPerColumn(10);
    for (std::uint64_t tick = 1; tick <= 60; ++tick) {
        samples.Observe(tick, 0, double(tick));
        // Train 1 runs until tick 15 only.
        samples.Observe(tick, 1, tick <= 15 ? std::optional(double(tick)) : std::nullopt);
    }
    // Tick 35 lies between the points at 29 and 39, so those at 9 and 19 go.
    samples.ForgetBefore(35);
    // The point before 35 stays: the trace runs on from it past 35.
    EXPECT_EQ(samples.Points(0).front().Tick, 29u);
    // Its last point was at 15, with nothing after it to run on to.
    EXPECT_TRUE(samples.Points(1).empty());
}

}  // namespace

}  // namespace Mivel
