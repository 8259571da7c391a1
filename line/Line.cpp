/*
 * Fills a TLine from a fixed table of corner points in three dependent steps: coordinates first,
 * then each segment's figures from its two ends, then the tick interval from the summed length.
 * The last vertex starts no segment, so its Len, A and B are left alone.
 */
#include "line/Line.h"

#include <cmath>

namespace Mivel {

namespace {

constexpr std::array<std::array<std::int32_t, 2>, VertexCount> Coordinates{{
    {82, 488}, {82, 519}, {110, 547}, {136, 547}, {162, 519},
    {162, 446}, {186, 420}, {222, 420}, {285, 356}, {285, 249},
    {311, 223}, {457, 223}, {491, 187}, {491, 167}, {623, 36},
}};

}  // namespace

void BuildLine(TLine& line)
{
    auto& v = line.Vertices;
    for (int k = 0; k < VertexCount; ++k) {
        v[k].X = Coordinates[k][0];
        v[k].Y = Coordinates[k][1];
    }

    line.TotalLength = 0;
    for (int k = 0; k < SegmentCount; ++k) {
        const std::int32_t dx = v[k].X - v[k + 1].X;
        const std::int32_t dy = v[k].Y - v[k + 1].Y;
        // From (82, 519) to (110, 547) this is 1568, whose root 39.6 rounds to 40.
        const std::int32_t d2 = dx * dx + dy * dy;
        // Extended-precision intermediates, stored as doubles, to match the
        // arithmetic the line's figures were first computed with.
        v[k].Len = static_cast<std::int32_t>(std::nearbyint(std::sqrt(static_cast<long double>(d2))));
        line.TotalLength = static_cast<std::uint16_t>(line.TotalLength + static_cast<std::uint16_t>(v[k].Len));
        // A vertical segment has no slope, so A and B keep their earlier values.
        if (dx != 0) {
            v[k].A = static_cast<double>(static_cast<long double>(dy) / static_cast<long double>(dx));
            v[k].B = static_cast<double>(static_cast<long double>(v[k].Y)
                                         - static_cast<long double>(v[k].X) * static_cast<long double>(v[k].A));
        }
    }
    // The rounded lengths add up to 915, and 10000 / 915 truncates to 10.
    line.TickInterval = static_cast<std::uint8_t>(10000u / line.TotalLength);
}

}  // namespace Mivel
