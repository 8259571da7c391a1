/*
 * Reads OpenStreetMap data with libosmium and turns it into the street map of one box. Read goes
 * over the file twice: TRelationAreas picks its relations in the first pass, and in the second,
 * nodes and ways pass through the location handler to TCollector, which also gets the assembled
 * areas through a callback. The coastlines gathered on the way are made into the sea only after
 * the reading is done. An exception during any of this becomes the result's Error.
 */
#include "osm/ExtractReader.h"

#include "osm/Sea.h"
#include "osm/StreetKinds.h"

#include <osmium/area/assembler.hpp>
#include <osmium/relations/relations_manager.hpp>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/visitor.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <vector>

namespace Mivel {

namespace {

constexpr double CellDegrees = 0.005;

// One number for a cell; floor keeps cells the same size on both sides of zero. Rows run from
// -18000 to 18000, a span well below 100000, so no two cells share a number. Longitude 13.4012 and
// latitude 52.5071 give column 2680 and row 10501, so 268010501.
std::int64_t CellOf(const TStreetPoint& point)
{
    const auto column = static_cast<std::int64_t>(std::floor(point.X / CellDegrees));
    const auto row = static_cast<std::int64_t>(std::floor(point.Y / CellDegrees));
    return column * 100000 + row;
}

using TLocationIndex = osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location>;
using TLocations = osmium::handler::NodeLocationsForWays<TLocationIndex>;

// The areas of multipolygon relations of a kind drawn, assembled by
// libosmium once their member ways are read. Closed ways are areas the
// collector takes as they are: most areas are buildings, which need no
// assembling, and are left unassembled outside the box.
class TRelationAreas : public osmium::relations::RelationsManager<TRelationAreas, false, true, false> {
public:
    bool new_relation(const osmium::Relation& relation) const noexcept
    {
        const char* type = relation.tags().get_value_by_key("type");
        if (!type || std::strcmp(type, "multipolygon") != 0 || !AreaKindOf(relation.tags()))
            return false;
        return std::any_of(relation.members().cbegin(), relation.members().cend(),
                           [](const osmium::RelationMember& member) { return member.type() == osmium::item_type::way; });
    }

    // libosmium calls this once all the tracked member ways have been read, so a relation with a
    // way the extract lacks gives no area.
    void complete_relation(const osmium::Relation& relation)
    {
        std::vector<const osmium::Way*> ways;
        ways.reserve(relation.members().size());
        // libosmium sets the ref of members it does not track, here nodes and relations, to 0;
        // they must not be looked up as ways.
        for (const osmium::RelationMember& member : relation.members())
            if (member.ref() != 0)
                ways.push_back(this->get_member_way(member.ref()));
        try {
            osmium::area::Assembler assembler{Config};
            assembler(relation, ways, this->buffer());
            this->possibly_flush();
        } catch (const osmium::invalid_location&) {
            // A member the extract cut short: the area is left out.
        }
    }

private:
    osmium::area::Assembler::config_type Config;
};

class TCollector : public osmium::handler::Handler {
public:
    explicit TCollector(const TGeoBox& box) : Box(box) {}

    void node(const osmium::Node& node)
    {
        const osmium::Location location = node.location();
        if (!location.valid())
            return;
        const TStreetPoint point{location.lon(), location.lat()};
        NodeBox.West = std::min(NodeBox.West, point.X);
        NodeBox.East = std::max(NodeBox.East, point.X);
        NodeBox.South = std::min(NodeBox.South, point.Y);
        NodeBox.North = std::max(NodeBox.North, point.Y);
        AnyNode = true;
        if (Box.Contains(point))
            NodeCells.insert(CellOf(point));
    }

    // The order of the tests decides: a coastline is taken as nothing else, and a way of a drawn
    // kind is not also taken as an area, even when closed.
    void way(const osmium::Way& way)
    {
        const osmium::TagList& tags = way.tags();
        if (IsCoastline(tags)) {
            TCoastWay coast;
            for (const osmium::NodeRef& node : way.nodes()) {
                if (!node.location().valid())
                    continue;
                // Node and point are added together or not at all, since the joining of coastlines
                // skips a way whose two counts differ.
                coast.Nodes.push_back(node.ref());
                coast.Points.push_back({node.location().lon(), node.location().lat()});
            }
            Coast.push_back(std::move(coast));
            return;
        }
        if (const std::optional<TWayKind> kind = WayKindOf(tags)) {
            std::vector<TStreetPoint> points = PointsOf(way.nodes());
            if (points.size() >= 2 && Meets(points))
                Map.Ways.push_back({*kind, std::move(points)});
            return;
        }
        // Closed where its ends meet, whether or not on one node.
        if (way.nodes().size() < 4 || !way.nodes().front().location().valid() || !way.ends_have_same_location()
            || tags.has_tag("area", "no"))
            return;
        if (const std::optional<TAreaKind> kind = AreaKindOf(tags)) {
            // A triangle takes 4 nodes, the first place repeated at the end. The count is tested
            // again because PointsOf drops nodes without a location: 5 nodes with 2 missing leave
            // 3, and the way is left out.
            std::vector<TStreetPoint> ring = PointsOf(way.nodes());
            if (ring.size() >= 4 && Meets(ring))
                Map.Areas.push_back({*kind, {std::move(ring)}});
        }
    }

    // Each outer ring is followed by its own inner rings. Only outer rings are tested, since an
    // inner one lies within its outer; a single one that meets the box keeps the whole area.
    void area(const osmium::Area& area)
    {
        const std::optional<TAreaKind> kind = AreaKindOf(area.tags());
        if (!kind)
            return;
        TStreetArea drawn{*kind, {}};
        bool meets = false;
        for (const osmium::OuterRing& outer : area.outer_rings()) {
            drawn.Rings.push_back(PointsOf(outer));
            meets = meets || Meets(drawn.Rings.back());
            for (const osmium::InnerRing& inner : area.inner_rings(outer))
                drawn.Rings.push_back(PointsOf(inner));
        }
        if (meets)
            Map.Areas.push_back(std::move(drawn));
    }

    TStreetMap Map;
    std::vector<TCoastWay> Coast;
    // Starts inside out, so that the first node sets all four sides. Until then it means nothing,
    // which AnyNode tells.
    TGeoBox NodeBox{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    bool AnyNode = false;
    std::unordered_set<std::int64_t> NodeCells;

private:
    // The nodes the extract has, in order; those it lacks are left out.
    static std::vector<TStreetPoint> PointsOf(const osmium::NodeRefList& nodes)
    {
        std::vector<TStreetPoint> points;
        points.reserve(nodes.size());
        for (const osmium::NodeRef& node : nodes)
            if (node.location().valid())
                points.push_back({node.location().lon(), node.location().lat()});
        return points;
    }

    bool Meets(const std::vector<TStreetPoint>& points) const
    {
        return BoxAround(points).Meets(Box);
    }

    TGeoBox Box;
};

TStreetExtract Read(const osmium::io::File& file, const TGeoBox& box)
{
    TStreetExtract result;
    try {
        TRelationAreas areas;
        {
            // Only the relations' members and tags are needed: no metadata.
            osmium::io::Reader relations{file, osmium::osm_entity_bits::relation, osmium::io::read_meta::no};
            osmium::apply(relations, areas);
            relations.close();
            // Sorts the tracked members for searching, so it must come after the last relation and
            // before the first way of the second pass.
            areas.prepare_for_lookup();
        }

        TLocationIndex index;
        TLocations locations{index};
        locations.ignore_errors();  // a way cut by the extract's edge lacks nodes
        TCollector collector(box);
        osmium::io::Reader reader{file, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way,
                                  osmium::io::read_meta::no};
        const osmium::Box header = reader.header().box();
        // Each object goes through the handlers in this order. The locations must come first: they
        // fill in the places of a way's nodes, which the collector and the assembler then read.
        osmium::apply(reader, locations, collector, areas.handler([&collector](osmium::memory::Buffer&& buffer) {
            osmium::apply(buffer, collector);
        }));
        reader.close();

        if (header.valid())
            result.Covered = TGeoBox{header.bottom_left().lon(), header.bottom_left().lat(),
                                     header.top_right().lon(), header.top_right().lat()};
        else if (collector.AnyNode)
            result.Covered = collector.NodeBox;
        // Coastlines run on past the extract's own box, where it has one;
        // outside it nothing is known of the sea.
        TGeoBox seaBox = box;
        // MakeSea gives up on a coastline that ends inside its box, so the box is cut to what the
        // extract covers. With a box reaching east to 14.5 and an extract to 14, a coastline
        // stopping at 14.2 then ends outside and breaks nothing. Boxes that do not meet are not
        // cut, as the result would be inside out.
        if (header.valid() && result.Covered->Meets(box))
            seaBox = {std::max(box.West, result.Covered->West), std::max(box.South, result.Covered->South),
                      std::min(box.East, result.Covered->East), std::min(box.North, result.Covered->North)};
        TSeaOutcome sea = MakeSea(collector.Coast, seaBox);
        if (sea.Sea) {
            collector.Map.Sea = std::move(*sea.Sea);
        } else {
            result.SeaBroken = true;
            result.BrokenAt = sea.BrokenAt;
        }
        result.Map = std::move(collector.Map);
        result.NodeCells = std::move(collector.NodeCells);
    } catch (const std::exception& error) {
        // Starts afresh, so that nothing half read stays beside the error.
        result = TStreetExtract{};
        result.Error = error.what();
    }
    return result;
}

}  // namespace

bool TStreetExtract::HoldsDataAt(const TStreetPoint& point) const
{
    return Covered && Covered->Contains(point) && NodeCells.contains(CellOf(point));
}

TStreetExtract ReadStreetExtract(const std::string& path, const TGeoBox& box)
{
    return Read(osmium::io::File(path), box);
}

TStreetExtract ReadStreetExtractBytes(const std::string& bytes, const std::string& format, const TGeoBox& box)
{
    // libosmium reads straight from the caller's bytes without copying them; Read is done with
    // them before it returns.
    return Read(osmium::io::File(bytes.data(), bytes.size(), format), box);
}

}  // namespace Mivel
