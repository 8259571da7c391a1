#pragma once

#include "sim/Simulation.h"

namespace Mivel {

// Chooses each running train's segment from its position, turning it back
// at the termini; may beep.
void AssignSegments(TSimulation& sim);

// Advances each running train one step along its segment.
void MoveRames(TSimulation& sim);

}  // namespace Mivel
