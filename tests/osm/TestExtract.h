#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Mivel {

using TTags = std::vector<std::pair<std::string, std::string>>;

// A small OpenStreetMap extract made in a test, written as .osm XML:
// nodes, then ways, then relations, as an extract holds them.
class TTestExtract {
public:
    TTestExtract& Bounds(double west, double south, double east, double north);
    TTestExtract& Node(std::int64_t id, double lon, double lat);
    // A way through new nodes at the points, numbered from `firstNode`.
    TTestExtract& Way(std::int64_t id, const std::vector<std::pair<double, double>>& lonLats, const TTags& tags,
                      std::int64_t firstNode);
    TTestExtract& WayOf(std::int64_t id, const std::vector<std::int64_t>& nodes, const TTags& tags);
    // A multipolygon of ways, each outer or inner.
    TTestExtract& Multipolygon(std::int64_t id, const std::vector<std::pair<std::int64_t, std::string>>& ways,
                               const TTags& tags);

    std::string Xml() const;
    void WriteTo(const std::string& path) const;

private:
    std::string BoundsText;
    std::string Nodes;
    std::string Ways;
    std::string Relations;
};

}  // namespace Mivel
