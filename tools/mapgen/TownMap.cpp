/*
 * Layers are painted back to front, so each one covers what the earlier ones left beneath it. Only
 * the districts draw on the random sequence here.
 */
#include "tools/mapgen/TownMap.h"

#include "tools/mapgen/CityPlan.h"
#include "tools/mapgen/Districts.h"
#include "tools/mapgen/MapPalette.h"
#include "tools/mapgen/Parks.h"
#include "tools/mapgen/Roads.h"
#include "tools/mapgen/Water.h"

#include <QPainter>

namespace Mivel {

QImage DrawTownMap(const TCityPlan& plan, TRandom& random)
{
    // RGB32 has no alpha, so the picture is saved without one.
    QImage image(plan.Bounds.size().toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the land colour goes down first.
    image.fill(MapPalette::Land);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawDistricts(painter, plan, random);
    DrawParks(painter, plan);
    DrawWater(painter, plan);
    DrawRoads(painter, plan);
    return image;
}

}  // namespace Mivel
