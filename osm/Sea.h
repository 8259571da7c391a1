#pragma once

#include "osm/StreetMap.h"

#include <optional>
#include <vector>

namespace Mivel {

// The sea of a box, or where a coastline would not close.
struct TSeaOutcome {
    std::optional<TSea> Sea;  // none: a coastline is broken, and no sea is drawn
    TStreetPoint BrokenAt;    // where, when it is
};

// The sea that coastline ways (land on their left, in degrees) leave in the
// box: the ways joined end to end, each run across the box closed along
// its edge, clockwise, to the next run that comes in, so that the land
// stays on the runs' left. A run that ends inside the box, or runs that do
// not take turns coming in and going out round the edge, would flood the
// land: then there is no sea. No coastline, no sea, and nothing broken.
TSeaOutcome MakeSea(const std::vector<TCoastWay>& ways, const TGeoBox& box);

}  // namespace Mivel
