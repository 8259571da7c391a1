#pragma once

namespace Mivel {

// A distance along a loop of length `length` brought into [0, length).
inline double WrapRoundLoop(double s, double length)
{
    while (s < 0)
        s += length;
    while (s >= length)
        s -= length;
    return s;
}

}  // namespace Mivel
