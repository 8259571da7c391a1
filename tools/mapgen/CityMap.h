#pragma once

#include <QImage>

namespace Mivel {

struct TLine;

inline constexpr int MapWidth = 694;
inline constexpr int MapHeight = 579;

// The whole map, the same pixels on every call.
QImage DrawCityMap(const TLine& line);

}  // namespace Mivel
