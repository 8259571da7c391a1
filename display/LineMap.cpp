/*
 * Lays the lines out for the picture's size and paints them on an RGB32 copy, with the whole map
 * as the one area.
 */
#include "display/LineMap.h"

#include "display/LineMapLayout.h"

#include <QPainter>

namespace Mivel {

QImage DrawLinesOnMap(const QImage& picture, const TLineFile& file)
{
    QImage map = picture.convertToFormat(QImage::Format_RGB32);
    // Painting detaches `map` from any data it shares with `picture`, which stays unchanged.
    QPainter painter(&map);
    PaintLineMap(painter, LayOutLineMap(file, map.size()), {QRectF(0, 0, map.width(), map.height())});
    return map;
}

}  // namespace Mivel
