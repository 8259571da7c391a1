#include "CityMap.h"

#include "CityPlan.h"
#include "Districts.h"
#include "Line.h"
#include "MapPalette.h"
#include "MetroLine.h"
#include "Parks.h"
#include "Random.h"
#include "Roads.h"
#include "Water.h"

#include <QPainter>

QImage DrawCityMap(const TLine& line)
{
    // RGB32 has no alpha, so the picture is saved as a 24-bit bitmap.
    QImage image(MapWidth, MapHeight, QImage::Format_RGB32);
    image.fill(MapPalette::Land);

    TRandom random(20010901);
    const TCityPlan plan = MakeCityPlan(QRectF(image.rect()), random);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawDistricts(painter, plan, line, random);
    DrawParks(painter, plan);
    DrawWater(painter, plan);
    DrawRoads(painter, plan);
    DrawMetroLine(painter, line);
    return image;
}
