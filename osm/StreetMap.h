#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Mivel {

// A point of a street map: longitude and latitude in degrees as read from an
// extract, picture pixels once projected.
struct TStreetPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TStreetPoint&, const TStreetPoint&) = default;
};

using TStreetRing = std::vector<TStreetPoint>;

// A box of longitudes (West, East) and latitudes (South, North).
struct TGeoBox {
    double West = 0;
    double South = 0;
    double East = 0;
    double North = 0;

    bool Contains(const TStreetPoint& point) const
    {
        return point.X >= West && point.X <= East && point.Y >= South && point.Y <= North;
    }
    bool Meets(const TGeoBox& other) const
    {
        return West <= other.East && other.West <= East && South <= other.North && other.South <= North;
    }
};

// The least box that holds every one of `points`, which are not none.
TGeoBox BoxAround(const std::vector<TStreetPoint>& points);

// What an area is on the map, in the order they are drawn.
enum class TAreaKind { BuiltUp, Farmland, Park, Wood, Water, Building };

// What a way is on the map. The streets run from the least important to
// the most, which is the order they are drawn in.
enum class TWayKind {
    Stream,
    Canal,
    River,
    Path,
    Service,
    Residential,
    Tertiary,
    Secondary,
    Primary,
    Trunk,
    Motorway,
    Tramway,
    Railway
};

// An area: its outer and inner rings, filled even-odd.
struct TStreetArea {
    TAreaKind Kind = TAreaKind::BuiltUp;
    std::vector<TStreetRing> Rings;
};

struct TStreetWay {
    TWayKind Kind = TWayKind::Residential;
    std::vector<TStreetPoint> Points;
};

// A coastline way as the extract holds it, land on its left: its nodes'
// ids join it to the next.
struct TCoastWay {
    std::vector<std::int64_t> Nodes;
    std::vector<TStreetPoint> Points;
};

// The sea of a map: its rings filled, then the land's rings (islands)
// filled as land over them.
struct TSea {
    std::vector<TStreetRing> Water;
    std::vector<TStreetRing> Land;
};

// The map's plain geometry, by kind: no tags beyond this point.
struct TStreetMap {
    TSea Sea;
    std::vector<TStreetArea> Areas;
    std::vector<TStreetWay> Ways;
};

// Every point of the map through `project`, from degrees to pixels.
void ProjectStreetMap(TStreetMap& map, const std::function<TStreetPoint(TStreetPoint)>& project);

}  // namespace Mivel
