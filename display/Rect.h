#pragma once

#include <algorithm>
#include <cmath>

namespace Mivel {

// Integer rectangle; Right and Bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// Smallest rectangle holding both; an empty one adds nothing.
constexpr TRect UnionRect(const TRect& a, const TRect& b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? TRect{} : b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// Common part of both; empty (all zero) when they do not meet.
constexpr TRect IntersectRect(const TRect& a, const TRect& b)
{
    const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}

// The frame pixels that a rectangle of map pixels touches at `scale` frame
// pixels per map pixel: rounded outwards, so that whatever is drawn for the
// rectangle, and restored or copied with it, lies inside. An empty one stays
// empty. At scale 1 it is the rectangle itself, at no cost: every tick's
// drawing asks for several per train.
inline TRect ScaledOutward(const TRect& r, double scale)
{
    if (scale == 1 || r.IsEmpty())
        return r;
    return {static_cast<int>(std::floor(r.Left * scale)), static_cast<int>(std::floor(r.Top * scale)),
            static_cast<int>(std::ceil(r.Right * scale)), static_cast<int>(std::ceil(r.Bottom * scale))};
}

}  // namespace Mivel
