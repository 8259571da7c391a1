/*
 * Finds a town by name in a fixed table and draws it from that row's seed and plan function.
 */
#include "tools/mapgen/ExampleMaps.h"

#include "tools/mapgen/CityPlan.h"
#include "tools/mapgen/ExamplePlans.h"
#include "tools/mapgen/Random.h"
#include "tools/mapgen/TownMap.h"

#include <cstdint>

namespace Mivel {

namespace {

struct TExampleTown {
    std::string_view Name;
    std::uint64_t Seed;
    TCityPlan (*MakePlan)(const QRectF& bounds, TRandom& random);
};

// Sized by ExampleNames, so a name added there needs a row here, or the spare entry gets a null
// MakePlan.
constexpr std::array<TExampleTown, ExampleNames.size()> Towns{{
    {ExampleNames[0], 20270115, MakeLongLinePlan},
    {ExampleNames[1], 20270208, MakeLoopPlan},
    {ExampleNames[2], 20270322, MakeCrossingPlan},
}};

}  // namespace

QImage DrawExampleMap(std::string_view name)
{
    for (const TExampleTown& town : Towns) {
        if (town.Name != name)
            continue;
        TRandom random(town.Seed);
        // The plan, being an argument, takes its random values before DrawTownMap takes any.
        return DrawTownMap(town.MakePlan(QRectF(0, 0, ExampleMapWidth, ExampleMapHeight), random), random);
    }
    return {};
}

}  // namespace Mivel
