#pragma once

#include "line/LineFile.h"

#include <QImage>

namespace Mivel {

// The map a line file's trains run over: `picture` with each line whose Draw
// is set drawn on it, in file order: the paths, about 4 pixels wide, side by
// side where lines share a stretch, then the stations as white dots ringed
// in their line's colour, one mark where lines meet, then each place's name
// once beside it, over no other name or station, left out when it finds no
// room. Format_RGB32, the picture's size.
QImage DrawLinesOnMap(const QImage& picture, const TLineFile& file);

}  // namespace Mivel
