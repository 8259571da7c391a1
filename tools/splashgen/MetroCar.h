#pragma once

class QPainter;

namespace Mivel {

inline constexpr double CarLength = 150.0;
inline constexpr double CarHeight = 56.0;  // body only; the bogies hang below
inline constexpr double BogieDepth = 9.0;

// One car seen from the side, its rounded front to the right, in a frame
// whose origin is the top of the rear end: x runs to CarLength at the nose,
// y down to CarHeight + BogieDepth at the running surface.
void DrawCarSide(QPainter& painter);

}  // namespace Mivel
