/*
 * Builds small OpenStreetMap XML extracts in memory for tests. The chained calls append text to
 * separate strings for nodes, ways and relations, and Xml joins these behind the bounds, so a way
 * may be added before its nodes and still be written after them. Ids and text go in as given: a
 * caller keeps ids distinct and passes text fit for an XML attribute.
 */
#include "tests/osm/TestExtract.h"

#include <cstdio>
#include <fstream>

namespace Mivel {

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7f", value);
    return text;
}

std::string TagsText(const TTags& tags)
{
    std::string text;
    for (const auto& [key, value] : tags)
        text += "  <tag k=\"" + key + "\" v=\"" + value + "\"/>\n";
    return text;
}

}  // namespace

TTestExtract& TTestExtract::Bounds(double west, double south, double east, double north)
{
    // Replaces the text where the other calls append, so the last call wins; with no call the
    // extract has no bounds element.
    BoundsText = " <bounds minlat=\"" + Number(south) + "\" minlon=\"" + Number(west) + "\" maxlat=\"" + Number(north)
               + "\" maxlon=\"" + Number(east) + "\"/>\n";
    return *this;
}

TTestExtract& TTestExtract::Node(std::int64_t id, double lon, double lat)
{
    Nodes += " <node id=\"" + std::to_string(id) + "\" version=\"1\" lat=\"" + Number(lat) + "\" lon=\"" + Number(lon)
           + "\"/>\n";
    return *this;
}

TTestExtract& TTestExtract::Way(std::int64_t id, const std::vector<std::pair<double, double>>& lonLats,
                                const TTags& tags, std::int64_t firstNode)
{
    std::vector<std::int64_t> nodes;
    for (const auto& [lon, lat] : lonLats) {
        // Each point gets a new id, even a repeated one: three points from 10 become nodes 10, 11
        // and 12. A way that closes on its own first node needs WayOf, with that id given again at
        // the end.
        Node(firstNode, lon, lat);
        nodes.push_back(firstNode++);
    }
    return WayOf(id, nodes, tags);
}

TTestExtract& TTestExtract::WayOf(std::int64_t id, const std::vector<std::int64_t>& nodes, const TTags& tags)
{
    Ways += " <way id=\"" + std::to_string(id) + "\" version=\"1\">\n";
    for (const std::int64_t node : nodes)
        Ways += "  <nd ref=\"" + std::to_string(node) + "\"/>\n";
    Ways += TagsText(tags) + " </way>\n";
    return *this;
}

TTestExtract& TTestExtract::Multipolygon(std::int64_t id, const std::vector<std::pair<std::int64_t, std::string>>& ways,
                                         const TTags& tags)
{
    Relations += " <relation id=\"" + std::to_string(id) + "\" version=\"1\">\n";
    for (const auto& [way, role] : ways)
        Relations += "  <member type=\"way\" ref=\"" + std::to_string(way) + "\" role=\"" + role + "\"/>\n";
    TTags all = tags;
    // Added to a copy, after the caller's tags, which should hold no type of their own.
    all.emplace_back("type", "multipolygon");
    Relations += TagsText(all) + " </relation>\n";
    return *this;
}

std::string TTestExtract::Xml() const
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<osm version=\"0.6\" generator=\"test\">\n" + BoundsText + Nodes
         + Ways + Relations + "</osm>\n";
}

void TTestExtract::WriteTo(const std::string& path) const
{
    // Binary mode keeps the line ends as Xml wrote them, and the unnamed stream closes the file
    // before the call returns.
    std::ofstream(path, std::ios::binary) << Xml();
}

}  // namespace Mivel
