#pragma once

#include <QImage>

namespace Mivel {

inline constexpr int SplashWidth = 293;
inline constexpr int SplashHeight = 227;

// A two-car light-metro set on its viaduct, over the town, on a clear day.
QImage DrawSplash();

}  // namespace Mivel
