#pragma once

#include "display/LineMapLayout.h"
#include "line/LineFile.h"

#include <QSize>

#include <map>

namespace Mivel {

// A line file's lines, stations and names laid out for each scale the map
// is shown at, so that they keep their size on screen and the names that
// find room there are written: laying out places every name afresh, too
// slow to repeat at every paint, so each scale's is kept.
class TScaledLineMaps {
public:
    // `file`'s layout over a map of `mapSize` at `scale` screen pixels a
    // map pixel; the file and size are those of every call.
    const TLineMapLayout& At(const TLineFile& file, QSize mapSize, double scale);

private:
    // The zoom's steps at a window's scale or two, with room to spare.
    static constexpr std::size_t Kept = 32;
    std::map<double, TLineMapLayout> ByScale;
};

}  // namespace Mivel
