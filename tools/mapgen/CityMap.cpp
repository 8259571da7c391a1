/*
 * Renders the city background, then strokes the metro line over it.
 */
#include "tools/mapgen/CityMap.h"

#include "line/Line.h"
#include "tools/mapgen/CityPlan.h"
#include "tools/mapgen/MetroLine.h"
#include "tools/mapgen/Random.h"
#include "tools/mapgen/TownMap.h"

#include <QPainter>

namespace Mivel {

QImage DrawCityMap(const TLine& line)
{
    TRandom random(20010901);
    // Plan and drawing share one generator, so an extra draw while planning changes the random
    // details DrawTownMap paints.
    const TCityPlan plan = MakeCityPlan(QRectF(0, 0, MapWidth, MapHeight), line, random);
    QImage image = DrawTownMap(plan, random);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawMetroLine(painter, line);
    return image;
}

}  // namespace Mivel
