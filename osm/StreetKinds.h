#pragma once

#include "osm/StreetMap.h"

#include <osmium/osm/tag.hpp>

#include <optional>

namespace Mivel {

// What a way is drawn as, by its tags; none when it is not drawn as a line.
// Tunnels are left out: what runs under the ground is not where it seems.
std::optional<TWayKind> WayKindOf(const osmium::TagList& tags);

// What an area is drawn as, by its tags; none when it is not drawn.
std::optional<TAreaKind> AreaKindOf(const osmium::TagList& tags);

bool IsCoastline(const osmium::TagList& tags);

}  // namespace Mivel
