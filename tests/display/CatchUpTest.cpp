#include "MapFrame.h"

#include "FrameFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

bool SamePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format()
           && std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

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

struct Unseen {
    const char* what;
    double scale;
    std::uint32_t from;   // the first tick nobody sees
    std::uint32_t ticks;  // how many
    bool overlapping;     // whether trains overlap when it is seen again
    TSeenAgain seenAgain = TSeenAgain::CatchUp;
};

void PrintTo(const Unseen& c, std::ostream* os)
{
    *os << c.what;
}

class LeftBehind : public testing::TestWithParam<Unseen> {};

// The same run twice, with "Sens" pressed now and then: one frame drawn on
// every tick, the other only moved while nobody sees it, then caught up.
TEST_P(LeftBehind, CatchesUpToTheFrameDrawnOnEveryTick)
{
    const Unseen& c = GetParam();
    FrameFixture drawn;
    FrameFixture moved;
    SetFrameScale(drawn.frame, drawn.sim, c.scale);
    SetFrameScale(moved.frame, moved.sim, c.scale);
    std::mt19937 random(20261218);
    const std::uint32_t end = c.from + c.ticks + 50;
    for (std::uint32_t tick = 1; tick <= end; ++tick) {
        SCOPED_TRACE(tick);
        if (random() % 150 == 0) {
            ReverseRames(drawn.sim);
            ReverseRames(moved.sim);
        }
        drawn.runUntil(tick);
        AdvanceTick(moved.sim);
        if (tick >= c.from && tick < c.from + c.ticks) {
            MoveRames(moved.frame, moved.sim);
            ASSERT_EQ(moved.frame.DotRect, drawn.frame.DotRect);
            ASSERT_EQ(moved.frame.LabelRect, drawn.frame.LabelRect);
            if (tick + 1 == c.from + c.ticks) {
                EXPECT_EQ(TwoTrainsOverlap(drawn), c.overlapping);
                if (c.seenAgain == TSeenAgain::CatchUp)
                    CatchUpFrame(moved.frame, moved.sim);
                if (c.seenAgain == TSeenAgain::ScaleChange) {
                    SetFrameScale(drawn.frame, drawn.sim, 1.25);
                    SetFrameScale(moved.frame, moved.sim, 1.25);
                }
                if (c.seenAgain != TSeenAgain::NextTick)
                    ASSERT_TRUE(SamePixels(moved.frame.FrameBitmap, drawn.frame.FrameBitmap));
            }
            continue;
        }
        // Caught up, it goes on as the other, sending the same rectangles.
        moved.draw();
        ASSERT_EQ(moved.sent, drawn.sent);
        ASSERT_TRUE(SamePixels(moved.frame.FrameBitmap, drawn.frame.FrameBitmap));
    }
}

INSTANTIATE_TEST_SUITE_P(MoveRames, LeftBehind, testing::Values(
    Unseen{"OneTickAtScale1", 1, 100, 1, false},
    Unseen{"WhileTrainsLeaveAtScale1", 1, 400, 1500, true},
    Unseen{"AllTrainsRunningAtScale1_5", 1.5, 2000, 777, true},
    Unseen{"AllTrainsRunningAtScale2_37", 2.37, 2500, 1234, true},
    Unseen{"CaughtUpByTheNextTick", 1.5, 1900, 300, true, TSeenAgain::NextTick},
    Unseen{"CaughtUpByAScaleChange", 2.37, 1900, 300, true, TSeenAgain::ScaleChange}),
    [](const testing::TestParamInfo<Unseen>& info) { return std::string(info.param.what); });

}  // namespace
