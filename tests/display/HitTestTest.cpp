#include "display/MapFrame.h"

#include "tests/display/FrameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Mivel {

namespace {

TEST(TrainsDrawnAt, FindsTheRunningTrainsUnderAPointByDotOrLabelInNumberOrder)
{
    FrameFixture f;
    f.place(1, 200, 300, 1);   // dot (197, 297)-(203, 303), label (205, 305)-(250, 320)
    f.place(5, 400, 200, 1);   // dot (397, 197)-(403, 203)
    f.place(2, 402, 201, 1);   // dot (399, 198)-(405, 204)
    f.place(3, 300, 100, 1);   // label (305, 105)-(350, 120)
    f.place(4, 320, 110, -1);  // dot (317, 107)-(323, 113), label above left
    f.draw();
    // Train 6 is the next to launch and trains 7 to 20 stay parked: all keep
    // the rectangles they were given at (82, 489) and are never drawn.

    struct HitCase {
        const char* what;
        int x;
        int y;
        std::vector<int> trains;
    };
    const HitCase cases[] = {
        {"dot's top left pixel", 197, 297, {1}},
        {"dot's bottom right pixel", 202, 302, {1}},
        {"just right of the dot", 203, 300, {}},
        {"label's top left pixel", 205, 305, {1}},
        {"label's bottom right pixel", 249, 319, {1}},
        {"just below the label", 230, 320, {}},
        {"two dots overlapping", 400, 200, {2, 5}},
        {"a label over another train's dot", 320, 110, {3, 4}},
        {"inbound label, above left of its dot", 282, 95, {4}},
        {"empty map", 600, 500, {}},
        {"parked trains' dot", 83, 490, {}},
        {"parked trains' label", 50, 480, {}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrainsDrawnAt(f.frame, c.x, c.y), c.trains);
    }
}

TEST(TrainsDrawnAt, FollowsATrainFromTheTickItIsLaunched)
{
    FrameFixture f;
    f.runUntil(89);
    EXPECT_EQ(TrainsDrawnAt(f.frame, 83, 490), std::vector<int>{});
    f.runUntil(90);  // train 1 drawn at (82, 490), train 2 parked on the same spot
    EXPECT_EQ(TrainsDrawnAt(f.frame, 83, 490), std::vector<int>{1});
}

}  // namespace

}  // namespace Mivel
