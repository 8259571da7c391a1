/*
 * Sorts tagged map elements into the kinds they are drawn as. Ways are looked up in tables of tag
 * values, one table per key, while areas run through a chain of tests; in both, the first match
 * decides, so the order carries meaning. An absent key comes back from the tag list as a null
 * pointer, which the helpers count as no match. Values are compared whole and case-sensitively,
 * and no state is kept between calls.
 */
#include "osm/StreetKinds.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace Mivel {

namespace {

struct TValueKind {
    const char* Value;
    TWayKind Kind;
};

constexpr TValueKind Highways[] = {
    {"motorway", TWayKind::Motorway},       {"motorway_link", TWayKind::Motorway},
    {"trunk", TWayKind::Trunk},             {"trunk_link", TWayKind::Trunk},
    {"primary", TWayKind::Primary},         {"primary_link", TWayKind::Primary},
    {"secondary", TWayKind::Secondary},     {"secondary_link", TWayKind::Secondary},
    {"tertiary", TWayKind::Tertiary},       {"tertiary_link", TWayKind::Tertiary},
    {"residential", TWayKind::Residential}, {"unclassified", TWayKind::Residential},
    {"living_street", TWayKind::Residential}, {"road", TWayKind::Residential},
    {"service", TWayKind::Service},         {"pedestrian", TWayKind::Path},
    {"footway", TWayKind::Path},            {"cycleway", TWayKind::Path},
    {"path", TWayKind::Path},               {"track", TWayKind::Path},
    {"steps", TWayKind::Path},              {"bridleway", TWayKind::Path},
};

constexpr TValueKind Railways[] = {
    {"rail", TWayKind::Railway},        {"light_rail", TWayKind::Railway}, {"narrow_gauge", TWayKind::Railway},
    {"subway", TWayKind::Railway},      {"funicular", TWayKind::Railway},  {"monorail", TWayKind::Railway},
    {"tram", TWayKind::Tramway},
};

// Drains and ditches share the stream's kind. The values riverbank and dock have no entry, as
// AreaKindOf takes them for water areas.
constexpr TValueKind Waterways[] = {
    {"river", TWayKind::River}, {"canal", TWayKind::Canal}, {"stream", TWayKind::Stream},
    {"drain", TWayKind::Stream}, {"ditch", TWayKind::Stream},
};

template <std::size_t Count>
std::optional<TWayKind> Find(const TValueKind (&table)[Count], const char* value)
{
    // strcmp may not be given null, which is what an absent key yields.
    if (!value)
        return std::nullopt;
    for (const TValueKind& entry : table)
        if (std::strcmp(entry.Value, value) == 0)
            return entry.Kind;
    return std::nullopt;
}

bool Is(const osmium::TagList& tags, const char* key, const char* value)
{
    const char* found = tags.get_value_by_key(key);
    return found && std::strcmp(found, value) == 0;
}

bool IsAny(const char* value, std::initializer_list<const char*> values)
{
    if (!value)
        return false;
    for (const char* candidate : values)
        if (std::strcmp(candidate, value) == 0)
            return true;
    return false;
}

}  // namespace

std::optional<TWayKind> WayKindOf(const osmium::TagList& tags)
{
    // Decided before any table: waterway=stream with tunnel=culvert is left out, while tunnel=no
    // is looked up like a way without the tag.
    const char* tunnel = tags.get_value_by_key("tunnel");
    if (tunnel && std::strcmp(tunnel, "no") != 0)
        return std::nullopt;
    // A value the table lacks does not end the search: highway=proposed with railway=tram goes on
    // to the next table and gives Tramway.
    if (const std::optional<TWayKind> kind = Find(Highways, tags.get_value_by_key("highway")))
        return kind;
    if (const std::optional<TWayKind> kind = Find(Railways, tags.get_value_by_key("railway")))
        return kind;
    return Find(Waterways, tags.get_value_by_key("waterway"));
}

std::optional<TAreaKind> AreaKindOf(const osmium::TagList& tags)
{
    // Buildings come first, so building=yes with landuse=retail is a Building rather than BuiltUp.
    const char* building = tags.get_value_by_key("building");
    if (building && std::strcmp(building, "no") != 0)
        return TAreaKind::Building;
    const char* natural = tags.get_value_by_key("natural");
    const char* landuse = tags.get_value_by_key("landuse");
    const char* leisure = tags.get_value_by_key("leisure");
    // Water is tested ahead of the green kinds, so a lake tagged natural=water and leisure=park
    // stays Water.
    if (IsAny(natural, {"water", "bay", "strait"}) || Is(tags, "waterway", "riverbank") || Is(tags, "waterway", "dock")
        || IsAny(landuse, {"reservoir", "basin"}))
        return TAreaKind::Water;
    if (IsAny(natural, {"wood", "scrub"}) || IsAny(landuse, {"forest"}))
        return TAreaKind::Wood;
    if (IsAny(leisure, {"park", "garden", "golf_course", "pitch", "playground", "nature_reserve"})
        || IsAny(landuse, {"grass", "recreation_ground", "cemetery", "village_green", "allotments"})
        || IsAny(natural, {"grassland", "heath"}))
        return TAreaKind::Park;
    if (IsAny(landuse, {"farmland", "farmyard", "meadow", "orchard", "vineyard", "greenhouse_horticulture"}))
        return TAreaKind::Farmland;
    // Broad land uses come last, so that a more telling tag wins: landuse=residential with
    // leisure=garden has already left as Park.
    if (IsAny(landuse, {"residential", "commercial", "retail", "industrial", "railway", "construction", "garages"}))
        return TAreaKind::BuiltUp;
    return std::nullopt;
}

bool IsCoastline(const osmium::TagList& tags)
{
    return Is(tags, "natural", "coastline");
}

}  // namespace Mivel
