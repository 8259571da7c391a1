#include "TownMap.h"

#include "CityPlan.h"
#include "Districts.h"
#include "MapPalette.h"
#include "Parks.h"
#include "Roads.h"
#include "Water.h"

#include <QPainter>

QImage DrawTownMap(const TCityPlan& plan, TRandom& random)
{
    // RGB32 has no alpha, so the picture is saved without one.
    QImage image(plan.Bounds.size().toSize(), QImage::Format_RGB32);
    image.fill(MapPalette::Land);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawDistricts(painter, plan, random);
    DrawParks(painter, plan);
    DrawWater(painter, plan);
    DrawRoads(painter, plan);
    return image;
}
