/*
 * Runs PlaceOnScreen over a table of windows in one fixed room and compares the top-left corner it
 * returns.
 */
#include "app/layout/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace Mivel {

namespace {

// The room as a desktop with a panel along its top gives it.
const QRect Room(0, 30, 1280, 770);

// The room ends at x = 1280 and y = 30 + 770 = 800. A window at y = 131 and 700 high would end at
// 831, 31 too low, so it goes up to 100. One too large for the room is held by its top-left
// corner.
TEST(ScreenPlacement, MovesAWindowBackOnTheScreenNoFurtherThanItMust)
{
    const struct {
        const char* Name;
        QRect Window;
        QPoint Expected;
    } cases[] = {
        {"within the room stays", {172, 131, 862, 607}, {172, 131}},
        {"past the bottom goes up", {172, 131, 1068, 700}, {172, 100}},
        {"past the right goes left", {500, 131, 900, 500}, {380, 131}},
        {"past both", {600, 400, 900, 500}, {380, 300}},
        {"above the room comes down", {10, 0, 400, 300}, {10, 30}},
        {"exactly the room", {172, 131, 1280, 770}, {0, 30}},
        {"larger than the room keeps its top-left in reach", {172, 131, 1400, 900}, {0, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PlaceOnScreen(c.Window, Room), c.Expected);
    }
}

} // namespace

}  // namespace Mivel
