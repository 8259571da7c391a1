#pragma once

#include "osm/StreetMap.h"

#include <QImage>
#include <QSize>

namespace Mivel {

// A light street map picture, its geometry already in the picture's pixels,
// drawn in layers: the sea, land use, water, buildings (only when a pixel
// is small enough to show them), streets from the least important to the
// most, railways; then the scale bar, the north arrow and the data's
// credit in the bottom-right corner. Pale enough that a line file's lines
// and trains stay foremost. `metresPerPixel` is the ground a pixel spans.
QImage DrawStreetMapPicture(QSize size, const TStreetMap& map, double metresPerPixel);

}  // namespace Mivel
