#pragma once

#include "display/Rect.h"

namespace Mivel {

// Whether map pixel (x, y) lies in `r`.
bool Covers(const TRect& r, int x, int y);

}  // namespace Mivel
