#pragma once

#include "display/MapFrame.h"
#include "sim/Simulation.h"

#include <vector>

namespace Mivel {

// Whether map pixel (x, y) lies in `r`.
bool Covers(const TRect& r, int x, int y);

// The numbers of the running trains whose dot or label, as last drawn,
// covers map pixel (x, y), in increasing order.
std::vector<int> RamesAt(const TMapFrame& frame, const TSimulation& sim, int x, int y);

}  // namespace Mivel
