// A frame left behind while nobody sees the window, then brought up to date,
// against the frame drawn on every tick, for both models.

#include "display/LineMap.h"
#include "tests/display/FrameFixture.h"
#include "tests/traffic/ModelRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>

namespace Mivel {

namespace {

enum class TModelKind { City, LineFile };

// Two runs of one model over one map, and how often "Sens" is pressed.
struct TTwoRuns {
    std::unique_ptr<TModelRun> Drawn;
    std::unique_ptr<TModelRun> Moved;
    unsigned ReverseOdds;  // "Sens" is pressed before one tick in this many
    std::uint32_t Seed;    // fixed, so a failure replays
};

TTwoRuns TwoRuns(TModelKind kind)
{
    if (kind == TModelKind::City)
        return {CityRun(PatternMap()), CityRun(PatternMap()), 150, 20261218};
    // A crowded loop and a line across it.
    TFileLine crowded = Line("C", 0x1f77b4, {{20, 20}, {300, 40}, {280, 180}, {30, 170}}, 30, 0.03, 260);
    crowded.Loop = true;
    crowded.Stations = {{1, "Nord"}, {3, "Sud"}};
    crowded.Dwell = 0.04;
    const TLineFile file = File(320, 200, {crowded, Line("D", 0xd62728, {{10, 100}, {310, 110}}, 9, 0.1, 190)});
    // One map for both: names drawn twice may differ by a level.
    const QImage map = DrawLinesOnMap(PatternMap(file.MapWidth, file.MapHeight), file);
    return {LineFileRun(file, map), LineFileRun(file, map), 30, 20261215};
}

// What brings the frame up to date when it is seen again.
enum class TSeenAgain { CatchUp, NextTick, ScaleChange };

struct TUnseen {
    const char* What;
    TModelKind Model;
    double Scale;
    std::uint64_t From;   // the first tick nobody sees
    std::uint64_t Ticks;  // how many
    bool Overlapping;     // whether trains overlap when it is seen again
    TSeenAgain SeenAgain = TSeenAgain::CatchUp;
    int Times = 1;  // how many times nobody sees it, 100 ticks apart
};

void PrintTo(const TUnseen& c, std::ostream* os)
{
    *os << c.What;
}

class LeftBehind : public testing::TestWithParam<TUnseen> {};

// The same run twice, with "Sens" pressed now and then: one frame drawn on
// every tick, the other only moved while nobody sees it, then caught up.
TEST_P(LeftBehind, CatchesUpToTheFrameDrawnOnEveryTick)
{
    const TUnseen& c = GetParam();
    const TTwoRuns runs = TwoRuns(c.Model);
    TModelRun& drawn = *runs.Drawn;
    TModelRun& moved = *runs.Moved;
    drawn.SetScale(c.Scale);
    moved.SetScale(c.Scale);
    std::mt19937 random(runs.Seed);
    const std::uint64_t last = c.From + 100 * static_cast<std::uint64_t>(c.Times - 1);
    for (std::uint64_t tick = 1; tick <= last + c.Ticks + 50; ++tick) {
        SCOPED_TRACE(tick);
        if (random() % runs.ReverseOdds == 0) {
            drawn.Model().Reverse();
            moved.Model().Reverse();
        }
        drawn.Tick();
        const std::uint64_t from = tick < c.From ? c.From : std::min(last, c.From + (tick - c.From) / 100 * 100);
        if (tick >= from && tick < from + c.Ticks) {
            moved.Model().TickUnseen();
            ASSERT_EQ(moved.Tables().DotRect, drawn.Tables().DotRect);
            ASSERT_EQ(moved.Tables().LabelRect, drawn.Tables().LabelRect);
            if (tick + 1 == from + c.Ticks) {
                EXPECT_EQ(TwoTrainsOverlap(drawn.Tables()), c.Overlapping);
                if (c.SeenAgain == TSeenAgain::CatchUp)
                    moved.Model().CatchUp();
                if (c.SeenAgain == TSeenAgain::ScaleChange) {
                    // To another scale, and back the next time.
                    const double scale = drawn.Tables().FrameScale == c.Scale ? 1.25 : c.Scale;
                    drawn.SetScale(scale);
                    moved.SetScale(scale);
                }
                if (c.SeenAgain != TSeenAgain::NextTick) {
                    ASSERT_TRUE(SamePixels(moved.Frame(), drawn.Frame()));
                }
            }
            continue;
        }
        // Caught up, it goes on as the other, sending the same rectangles.
        moved.Tick();
        ASSERT_EQ(moved.Sent, drawn.Sent);
        ASSERT_TRUE(SamePixels(moved.Frame(), drawn.Frame()));
    }
}

INSTANTIATE_TEST_SUITE_P(PlaceTrainsUnseen, LeftBehind, testing::Values(
    TUnseen{"CityOneTickAtScale1", TModelKind::City, 1, 100, 1, false},
    TUnseen{"CityWhileTrainsLeaveAtScale1", TModelKind::City, 1, 400, 1500, true},
    TUnseen{"CityAllTrainsRunningAtScale1_5", TModelKind::City, 1.5, 2000, 777, true},
    TUnseen{"CityAllTrainsRunningAtScale2_37", TModelKind::City, 2.37, 2500, 1234, true},
    TUnseen{"CityCaughtUpByTheNextTick", TModelKind::City, 1.5, 1900, 300, true, TSeenAgain::NextTick},
    TUnseen{"CityCaughtUpByAScaleChange", TModelKind::City, 2.37, 1900, 300, true, TSeenAgain::ScaleChange},
    // From the first tick, before any train leaves, and again three times.
    TUnseen{"LineFileAtScale1", TModelKind::LineFile, 1, 1, 59, true, TSeenAgain::CatchUp, 4},
    TUnseen{"LineFileAtScale1_5", TModelKind::LineFile, 1.5, 1, 59, true, TSeenAgain::CatchUp, 4},
    TUnseen{"LineFileCaughtUpByTheNextTickAtScale1", TModelKind::LineFile, 1, 1, 59, true, TSeenAgain::NextTick, 4},
    TUnseen{"LineFileCaughtUpByTheNextTickAtScale1_5", TModelKind::LineFile, 1.5, 1, 59, true,
            TSeenAgain::NextTick, 4},
    TUnseen{"LineFileCaughtUpByAScaleChange", TModelKind::LineFile, 1.5, 1, 59, true, TSeenAgain::ScaleChange, 4}),
    [](const testing::TestParamInfo<TUnseen>& info) { return std::string(info.param.What); });

}  // namespace

}  // namespace Mivel
