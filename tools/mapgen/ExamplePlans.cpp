#include "tools/mapgen/ExamplePlans.h"

#include "tools/mapgen/CityPlan.h"
#include "tools/mapgen/PlanShapes.h"
#include "tools/mapgen/Random.h"

namespace Mivel {

TCityPlan MakeLongLinePlan(const QRectF& bounds, TRandom& random)
{
    TCityPlan plan;
    plan.Bounds = bounds;
    plan.Centre = {450.0, 260.0};  // the square before the Hôtel de Ville
    plan.OldTownRadii = {105.0, 80.0};
    plan.BuiltUpRadii = {330.0, 260.0};
    plan.TownCentres = {{60, 560}, {230, 470}, {360, 400}, {450, 260}, {560, 260}, {700, 180}, {840, 80}};

    // West of the old town the river bends south-east; the line crosses it
    // between Fontaines and Hôpital.
    plan.River = {{175, -20}, {200, 60},  {240, 140}, {275, 220}, {290, 300}, {300, 380},
                  {322, 450}, {370, 520}, {450, 575}, {540, 610}, {620, 670}};
    plan.Avenues = Avenues(plan.Centre, plan.OldTownRadii, {-80.0, -30.0, 15.0, 60.0, 120.0, 175.0, 225.0}, random);
    plan.Boulevards = Arc(plan.Centre, plan.OldTownRadii, -150.0, 150.0, 6.0);

    // The railway comes in from the east, stops beside Marché and crosses
    // the river southwards.
    plan.Railway = {{920, 330}, {760, 320}, {650, 300}, {600, 320}, {560, 360}, {500, 420},
                    {440, 480}, {380, 540}, {320, 610}, {280, 670}};
    plan.Station = {588, 290, 24, 9};

    // The hospital's and the university's grounds, and gardens on the river.
    plan.Parks = {Blob({400, 440}, {30, 20}, 0.12, random), Blob({735, 215}, {34, 20}, 0.12, random),
                  Blob({245, 330}, {18, 42}, 0.10, random), Blob({500, 150}, {38, 18}, 0.12, random)};
    plan.Ponds = {Blob({404, 442}, {10, 6}, 0.15, random)};
    plan.Woods = {Blob({700, 30}, {80, 35}, 0.22, random), Blob({890, 180}, {50, 70}, 0.22, random),
                  Blob({30, 400}, {60, 50}, 0.22, random), Blob({180, 640}, {90, 30}, 0.22, random),
                  Blob({880, 600}, {70, 60}, 0.22, random)};
    return plan;
}

TCityPlan MakeLoopPlan(const QRectF& bounds, TRandom& random)
{
    TCityPlan plan;
    plan.Bounds = bounds;
    plan.Centre = {450.0, 330.0};
    plan.OldTownRadii = {120.0, 90.0};
    plan.BuiltUpRadii = {380.0, 290.0};
    plan.TownCentres = {{450, 105}, {750, 325}, {450, 545}, {150, 325}};

    plan.Lakes = {Blob({450, 200}, {100, 40}, 0.08, random)};
    // No avenue crosses the lake; three of them lead to the loop's gates.
    plan.Avenues = Avenues(plan.Centre, plan.OldTownRadii, {-140.0, -40.0, 0.0, 45.0, 90.0, 135.0, 180.0}, random);
    plan.Boulevards = Arc(plan.Centre, plan.OldTownRadii, -60.0, 240.0, 5.0);
    plan.RingRoad = RingRoad(plan.Centre, {395.0, 290.0}, random);

    // The railway runs north to south east of the town, its station beside
    // Porte Est.
    plan.Railway = {{830, -20}, {805, 150}, {795, 330}, {810, 500}, {850, 670}};
    plan.Station = {776, 336, 9, 24};

    plan.Parks = {Blob({335, 205}, {28, 20}, 0.12, random), Blob({572, 208}, {30, 20}, 0.12, random),
                  Blob({610, 420}, {40, 28}, 0.15, random), Blob({290, 420}, {35, 30}, 0.15, random)};
    plan.Ponds = {Blob({612, 422}, {11, 7}, 0.15, random)};
    plan.Woods = {Blob({40, 40}, {90, 70}, 0.22, random), Blob({870, 620}, {90, 60}, 0.22, random),
                  Blob({30, 620}, {70, 40}, 0.22, random), Blob({890, 60}, {50, 70}, 0.22, random)};
    return plan;
}

TCityPlan MakeCrossingPlan(const QRectF& bounds, TRandom& random)
{
    TCityPlan plan;
    plan.Bounds = bounds;
    plan.Centre = {440.0, 325.0};
    plan.OldTownRadii = {110.0, 85.0};
    plan.BuiltUpRadii = {360.0, 270.0};
    plan.TownCentres = {{430, 40}, {440, 325}, {460, 610}, {40, 310}, {860, 350}};

    // The river passes just south of the old town; line N crosses it on its
    // way to Gare du Sud.
    plan.River = {{-20, 520}, {120, 500}, {250, 470}, {360, 445}, {460, 440},
                  {560, 450}, {680, 470}, {800, 500}, {920, 520}};
    plan.Avenues =
        Avenues(plan.Centre, plan.OldTownRadii, {-125.0, -60.0, 15.0, 60.0, 115.0, 150.0, 215.0}, random);
    plan.Boulevards = Arc(plan.Centre, plan.OldTownRadii, 125.0, 415.0, 5.0);

    // The railway crosses the north of the town, its station beside Gare du
    // Nord.
    plan.Railway = {{-20, 95}, {150, 70}, {300, 45}, {400, 30}, {470, 28}, {560, 40}, {700, 75}, {920, 110}};
    plan.Station = {445, 12, 24, 9};

    plan.Parks = {Blob({300, 250}, {30, 22}, 0.12, random), Blob({600, 390}, {36, 24}, 0.12, random),
                  Blob({250, 560}, {40, 26}, 0.15, random), Blob({660, 580}, {34, 22}, 0.15, random)};
    plan.Ponds = {Blob({604, 392}, {11, 7}, 0.15, random)};
    plan.Lakes = {Blob({720, 170}, {65, 38}, 0.12, random)};
    plan.Woods = {Blob({40, 40}, {80, 50}, 0.22, random), Blob({880, 250}, {40, 70}, 0.22, random),
                  Blob({60, 620}, {90, 40}, 0.22, random), Blob({860, 640}, {80, 40}, 0.22, random)};
    return plan;
}

}  // namespace Mivel
