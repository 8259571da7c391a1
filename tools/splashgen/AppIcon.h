#pragma once

#include <QImage>

namespace Mivel {

inline constexpr int IconSize = 64;

// The front of a car on a rounded square, for the desktop entry.
QImage DrawAppIcon();

}  // namespace Mivel
