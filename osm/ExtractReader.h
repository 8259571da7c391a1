#pragma once

#include "osm/StreetMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

namespace Mivel {

// What an OpenStreetMap extract gives of a box.
struct TStreetExtract {
    std::optional<TStreetMap> Map;   // none: the extract is refused, Error says why
    std::string Error;
    std::optional<TGeoBox> Covered;  // the extract's own box, else its nodes'; none without nodes
    bool SeaBroken = false;          // a coastline would not close: no sea in Map
    TStreetPoint BrokenAt;
    // The cells of the box, about 500 m a side, that hold a node: an
    // extract cut along a border covers less than its own box.
    std::unordered_set<std::int64_t> NodeCells;

    // Whether the extract holds data where the point is: in its box, in a
    // cell of the map's box that holds a node.
    bool HoldsDataAt(const TStreetPoint& point) const;
};

// Reads an extract (.osm.pbf, .osm or .osm.bz2, told by its name) in two
// passes, streamed: the relations that make areas first, then the nodes,
// ways and areas, keeping what meets the box, in degrees.
TStreetExtract ReadStreetExtract(const std::string& path, const TGeoBox& box);

// The same of an extract held in memory, in a format libosmium names
// ("pbf", "osm", "osm.bz2").
TStreetExtract ReadStreetExtractBytes(const std::string& bytes, const std::string& format, const TGeoBox& box);

}  // namespace Mivel
