#pragma once

#include "osm/StreetMap.h"

#include <optional>
#include <string>

namespace Mivel {

// What an OpenStreetMap extract gives of a box.
struct TStreetExtract {
    std::optional<TStreetMap> Map;   // none: the extract is refused, Error says why
    std::string Error;
    std::optional<TGeoBox> Covered;  // the extract's own box, else its nodes'; none without nodes
    bool SeaBroken = false;          // a coastline would not close: no sea in Map
    TStreetPoint BrokenAt;
};

// Reads an extract (.osm.pbf, .osm or .osm.bz2, told by its name) in two
// passes, streamed: the relations that make areas first, then the nodes,
// ways and areas, keeping what meets the box, in degrees.
TStreetExtract ReadStreetExtract(const std::string& path, const TGeoBox& box);

// The same of an extract held in memory, in a format libosmium names
// ("pbf", "osm", "osm.bz2").
TStreetExtract ReadStreetExtractBytes(const std::string& bytes, const std::string& format, const TGeoBox& box);

}  // namespace Mivel
