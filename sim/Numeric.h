#pragma once

#include <cmath>
#include <cstdint>

namespace Mivel {

// Nearest integer, ties to even (the default rounding mode).
inline std::int64_t Round(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// Truncation towards zero, keeping a real result.
inline double Int(double value)
{
    return std::trunc(value);
}

}  // namespace Mivel
