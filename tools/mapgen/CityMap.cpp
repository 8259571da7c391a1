#include "CityMap.h"

#include "CityPlan.h"
#include "Line.h"
#include "MetroLine.h"
#include "Random.h"
#include "TownMap.h"

#include <QPainter>

QImage DrawCityMap(const TLine& line)
{
    TRandom random(20010901);
    const TCityPlan plan = MakeCityPlan(QRectF(0, 0, MapWidth, MapHeight), line, random);
    QImage image = DrawTownMap(plan, random);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawMetroLine(painter, line);
    return image;
}
