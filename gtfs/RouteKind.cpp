#include "gtfs/RouteKind.h"

#include <algorithm>
#include <numeric>

namespace Mivel {

namespace {

struct TTypeRange {
    int First;
    int Last;
    TRouteKind Kind;
};

// The basic types, then the extended ones by hundreds; within a hundred, a
// few numbers name another kind than the hundred's.
constexpr TTypeRange TypeRanges[] = {
    {0, 0, TRouteKind::Tram},
    {1, 1, TRouteKind::Metro},
    {2, 2, TRouteKind::Rail},
    {3, 3, TRouteKind::Bus},
    {4, 4, TRouteKind::Ferry},
    {5, 5, TRouteKind::CableTram},
    {6, 6, TRouteKind::AerialLift},
    {7, 7, TRouteKind::Funicular},
    {11, 11, TRouteKind::Trolleybus},
    {12, 12, TRouteKind::Monorail},
    {100, 199, TRouteKind::Rail},
    {200, 299, TRouteKind::Coach},
    {300, 399, TRouteKind::Rail},  // suburban railway
    {405, 405, TRouteKind::Monorail},
    {400, 499, TRouteKind::Metro},  // urban railway
    {500, 699, TRouteKind::Metro},  // metro, underground
    {700, 799, TRouteKind::Bus},
    {800, 899, TRouteKind::Trolleybus},
    {900, 999, TRouteKind::Tram},
    {1000, 1099, TRouteKind::Ferry},  // water transport
    {1100, 1199, TRouteKind::Air},
    {1200, 1299, TRouteKind::Ferry},
    {1300, 1399, TRouteKind::AerialLift},
    {1400, 1499, TRouteKind::Funicular},
    {1500, 1599, TRouteKind::Taxi},
    {1701, 1701, TRouteKind::CableTram},
};

}  // namespace

TRouteKind RouteKindOf(int routeType)
{
    // The first range that holds it: a single number before its hundred.
    for (const TTypeRange& range : TypeRanges)
        if (routeType >= range.First && routeType <= range.Last)
            return range.Kind;
    return TRouteKind::Other;
}

bool IsRail(TRouteKind kind)
{
    return kind <= TRouteKind::CableTram;
}

bool IsRailType(int routeType)
{
    return IsRail(RouteKindOf(routeType));
}

std::vector<std::size_t> RailFirstOrder(const std::vector<int>& routeTypes)
{
    std::vector<std::size_t> order(routeTypes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&routeTypes](std::size_t a, std::size_t b) {
        return RouteKindOf(routeTypes[a]) < RouteKindOf(routeTypes[b]);
    });
    return order;
}

}  // namespace Mivel
