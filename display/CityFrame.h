#pragma once

#include "display/MapFrame.h"
#include "sim/Simulation.h"

#include <vector>

namespace Mivel {

// The city line's frame: "Rame1" to "Rame20" in black on white, within the
// map's paint box, no map yet and no train placed.
TMapFrame StartCityFrame();

// Where the city line's running trains are drawn this tick, by number.
void MarkCityTrains(const TSimulation& sim, std::vector<TTrainMark>& marks);

}  // namespace Mivel
