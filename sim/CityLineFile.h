#pragma once

#include "line/LineFile.h"

#include <string>

namespace Mivel {

// The city line as a line file of its own, to edit and save apart from it:
// its 15 vertices over its map, its 19 trains leaving 0.9 s apart, one map
// pixel a tick, and no stations. Its line is coded "A", in the city line's
// red.
TLineFile CityLineFile(const std::string& name, const std::string& lineName, const std::string& mapPath,
                       int mapWidth, int mapHeight);

}  // namespace Mivel
