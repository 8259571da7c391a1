#pragma once

#include "sim/Simulation.h"

#include <string>
#include <vector>

namespace Mivel {

// Texts about train `number` (1 to TrainTableSize), in UTF-8 and in the user's
// language, its position written as the panel writes train 1's but with the
// user's decimal separator.

// One line for a tooltip: "Rame3 · segment 7 · inbound · x 236.00, y 405.78".
std::string CityTrainSummary(const TSimulation& sim, int number);

// The lines of a small card: name, segment and direction; position; distance
// along the line from the start terminus; distance and time to the terminus
// it heads for, at `speed` ticks per timer period (1 or more). A train off
// the line gets one line saying so in place of the two distance lines.
std::vector<std::string> CityTrainCard(const TSimulation& sim, int number, int speed);

}  // namespace Mivel
