#include "display/MapFrame.h"

#include "tests/display/FrameFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace Mivel {

namespace {

// Two trains' areas meet: where they do, the order of erasing and drawing
// shows in the pixels.
bool TwoTrainsOverlap(const FrameFixture& f)
{
    for (int i = 1; i < f.sim.NRame; ++i)
        for (int j = i + 1; j < f.sim.NRame; ++j)
            for (const TRect& a : {f.frame.DotRect[i], f.frame.LabelRect[i]})
                for (const TRect& b : {f.frame.DotRect[j], f.frame.LabelRect[j]})
                    if (!IntersectRect(a, b).IsEmpty())
                        return true;
    return false;
}

// What brings the frame up to date when it is seen again.
enum class TSeenAgain { CatchUp, NextTick, ScaleChange };

struct TUnseen {
    const char* What;
    double Scale;
    std::uint32_t From;   // the first tick nobody sees
    std::uint32_t Ticks;  // how many
    bool Overlapping;     // whether trains overlap when it is seen again
    TSeenAgain SeenAgain = TSeenAgain::CatchUp;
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
    FrameFixture drawn;
    FrameFixture moved;
    SetFrameScale(drawn.frame, drawn.sim, c.Scale);
    SetFrameScale(moved.frame, moved.sim, c.Scale);
    std::mt19937 random(20261218);
    const std::uint32_t end = c.From + c.Ticks + 50;
    for (std::uint32_t tick = 1; tick <= end; ++tick) {
        SCOPED_TRACE(tick);
        if (random() % 150 == 0) {
            ReverseRames(drawn.sim);
            ReverseRames(moved.sim);
        }
        drawn.runUntil(tick);
        AdvanceTick(moved.sim);
        if (tick >= c.From && tick < c.From + c.Ticks) {
            PlaceRamesUnseen(moved.frame, moved.sim);
            ASSERT_EQ(moved.frame.DotRect, drawn.frame.DotRect);
            ASSERT_EQ(moved.frame.LabelRect, drawn.frame.LabelRect);
            if (tick + 1 == c.From + c.Ticks) {
                EXPECT_EQ(TwoTrainsOverlap(drawn), c.Overlapping);
                if (c.SeenAgain == TSeenAgain::CatchUp)
                    CatchUpFrame(moved.frame, moved.sim);
                if (c.SeenAgain == TSeenAgain::ScaleChange) {
                    SetFrameScale(drawn.frame, drawn.sim, 1.25);
                    SetFrameScale(moved.frame, moved.sim, 1.25);
                }
                if (c.SeenAgain != TSeenAgain::NextTick) {
                    ASSERT_TRUE(SamePixels(moved.frame.FrameBitmap, drawn.frame.FrameBitmap));
                }
            }
            continue;
        }
        // Caught up, it goes on as the other, sending the same rectangles.
        moved.draw();
        ASSERT_EQ(moved.sent, drawn.sent);
        ASSERT_TRUE(SamePixels(moved.frame.FrameBitmap, drawn.frame.FrameBitmap));
    }
}

INSTANTIATE_TEST_SUITE_P(PlaceRamesUnseen, LeftBehind, testing::Values(
    TUnseen{"OneTickAtScale1", 1, 100, 1, false},
    TUnseen{"WhileTrainsLeaveAtScale1", 1, 400, 1500, true},
    TUnseen{"AllTrainsRunningAtScale1_5", 1.5, 2000, 777, true},
    TUnseen{"AllTrainsRunningAtScale2_37", 2.37, 2500, 1234, true},
    TUnseen{"CaughtUpByTheNextTick", 1.5, 1900, 300, true, TSeenAgain::NextTick},
    TUnseen{"CaughtUpByAScaleChange", 2.37, 1900, 300, true, TSeenAgain::ScaleChange}),
    [](const testing::TestParamInfo<TUnseen>& info) { return std::string(info.param.What); });

}  // namespace

}  // namespace Mivel
