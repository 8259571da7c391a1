/*
 * Clips a segment to a box by narrowing a range of fractions, at first 0 to 1, against the four
 * sides in turn, giving up once the range is empty.
 */
#include "display/SegmentInBox.h"

#include <algorithm>
#include <array>

namespace Mivel {

std::optional<std::pair<double, double>> SegmentInBox(const QLineF& segment, const QRectF& box)
{
    const std::array<double, 4> towards{-segment.dx(), segment.dx(), -segment.dy(), segment.dy()};
    const std::array<double, 4> room{segment.x1() - box.left(), box.right() - segment.x1(),
                                     segment.y1() - box.top(), box.bottom() - segment.y1()};
    double enter = 0;
    double leave = 1;
    for (std::size_t side = 0; side < 4; ++side) {
        // Parallel to this side, so there is no crossing to divide for; a start exactly on the
        // edge counts as inside.
        if (towards[side] == 0) {
            if (room[side] < 0)
                return std::nullopt;
            continue;
        }
        // From x -10 to 10 with the left side at 0, -10 / -20 makes `enter` 0.5.
        const double t = room[side] / towards[side];
        if (towards[side] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    return std::pair(enter, leave);
}

}  // namespace Mivel
