#include "tools/mapgen/CityPlan.h"

#include "line/Line.h"
#include "tools/mapgen/PlanShapes.h"
#include "tools/mapgen/Random.h"

namespace Mivel {

TCityPlan MakeCityPlan(const QRectF& bounds, const TLine& line, TRandom& random)
{
    TCityPlan plan;
    plan.Bounds = bounds;
    plan.Centre = {335.0, 300.0};
    plan.OldTownRadii = {100.0, 90.0};
    plan.BuiltUpRadii = {290.0, 250.0};
    for (const TVertex& station : line.Vertices)
        plan.TownCentres << QPointF(station.X, station.Y);

    // The river runs west of the old town and crosses the metro once, between
    // its sixth and seventh stations.
    plan.River = {{455, 600}, {432, 548}, {372, 507}, {318, 472}, {280, 440}, {252, 392},
                  {238, 340}, {236, 290}, {242, 240}, {234, 196}, {202, 160}, {168, 122},
                  {152, 72},  {143, 22},  {140, -20}};
    plan.Canal = {{230, 190}, {262, 158}, {310, 138}, {370, 127}, {430, 124}, {490, 131},
                  {545, 149}, {600, 176}, {650, 197}, {720, 212}};

    plan.Avenues = Avenues(plan.Centre, plan.OldTownRadii,
                           {-95.0, -50.0, -12.0, 28.0, 68.0, 112.0, 152.0, 195.0, 238.0}, random);

    // The boulevards stop at the quays on either side of the old town.
    plan.Boulevards = Arc(plan.Centre, plan.OldTownRadii, -140.0, 140.0, 5.0);

    plan.RingRoad = RingRoad(plan.Centre, {265.0, 225.0}, random);

    // The main railway passes the old town to the east, its station one
    // street from a metro stop.
    plan.Railway = {{720, 455}, {640, 420}, {570, 370}, {520, 320}, {488, 268}, {474, 228},
                    {467, 190}, {456, 140}, {440, 80},  {431, 20},  {428, -20}};
    plan.Station = {490, 238, 9, 24};

    plan.Parks = {Blob({440, 372}, {36, 24}, 0.12, random), Blob({199, 302}, {16, 38}, 0.10, random),
                  Blob({372, 104}, {42, 16}, 0.12, random), Blob({118, 438}, {24, 16}, 0.15, random),
                  Blob({556, 300}, {40, 30}, 0.15, random), Blob({330, 540}, {30, 20}, 0.15, random)};
    plan.Ponds = {Blob({446, 374}, {12, 7}, 0.15, random), Blob({560, 296}, {9, 6}, 0.15, random)};
    plan.Woods = {Blob({20, 50}, {80, 70}, 0.22, random), Blob({660, 545}, {95, 60}, 0.22, random),
                  Blob({690, 120}, {40, 55}, 0.22, random), Blob({30, 580}, {60, 30}, 0.22, random)};
    return plan;
}

}  // namespace Mivel
