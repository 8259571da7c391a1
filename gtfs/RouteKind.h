#pragma once

#include <cstddef>
#include <vector>

namespace Mivel {

// What runs on a route, as its route_type tells it: the rail kinds first,
// in the order lists show them, then the rest.
enum class TRouteKind {
    Tram,  // and light rail
    Metro,
    Rail,
    Monorail,
    Funicular,
    CableTram,
    Bus,
    Trolleybus,
    Coach,
    Ferry,
    AerialLift,
    Air,
    Taxi,
    Other,
};

// The kind of a route_type, a basic one (0 to 12) or an extended one (100
// to 1799); Other for any other number.
TRouteKind RouteKindOf(int routeType);

bool IsRail(TRouteKind kind);
// Whether route_type is a rail's: what the import takes without --route.
bool IsRailType(int routeType);

// The indices of `routeTypes`, rail kinds first, by kind in the enum's
// order, and in their own order within a kind.
std::vector<std::size_t> RailFirstOrder(const std::vector<int>& routeTypes);

}  // namespace Mivel
