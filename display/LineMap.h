#pragma once

#include "line/LineFile.h"

#include <QImage>

namespace Mivel {

// The map a line file's trains run over: `picture` with each line whose Draw
// is set drawn on it, in file order: the paths, about 4 pixels wide, then the
// stations as white dots ringed in their line's colour, then the stations'
// names beside them, placed clear of the paths and of each other where they
// can be. Format_RGB32, the picture's size.
QImage DrawLinesOnMap(const QImage& picture, const TLineFile& file);

}  // namespace Mivel
