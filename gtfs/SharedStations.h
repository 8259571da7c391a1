#pragma once

#include "gtfs/Feed.h"
#include "gtfs/LinePlan.h"
#include "gtfs/ShapePath.h"

#include <string>
#include <vector>

namespace Mivel {

// The names of each line's stations, in travel order. Stations of
// different lines that are one place, stops of one parent station or of
// one name a few metres apart, are moved to one point in `paths` and
// given one name, so that the map shows them as one; a line is never
// joined to itself.
std::vector<std::vector<std::string>> ShareStations(const TFeed& feed, const std::vector<TLinePlan>& plans,
                                                    std::vector<TWorldPath>& paths);

}  // namespace Mivel
