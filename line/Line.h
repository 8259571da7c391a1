#pragma once

#include <array>
#include <cstdint>

namespace Mivel {

// One vertex of the metro line, in map pixels. Len, A and B describe the
// segment that leaves this vertex towards the next one (y = A·x + B).
struct TVertex {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Len = 0;
    double A = 0.0;
    double B = 0.0;
};

inline constexpr int VertexCount = 15;
inline constexpr int SegmentCount = VertexCount - 1;

// The fixed line and what is derived from it once at start-up.
struct TLine {
    std::array<TVertex, VertexCount> Vertices{};
    std::uint16_t TotalLength = 0;
    std::uint8_t TickInterval = 0;  // timer period in ms
};

// Fills the vertex coordinates and derives lengths, slopes, intercepts,
// the total length and the tick interval.
void BuildLine(TLine& line);

}  // namespace Mivel
