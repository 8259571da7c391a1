#pragma once

#include "display/LineMapLayout.h"
#include "line/LineFile.h"

#include <QString>

namespace Mivel {

// A station's tooltip line: its name, and at an interchange the lines that
// stop there by their codes, "Gare · lines A, D, E". A name the map had no
// room to write is still told here.
QString StationSummary(const TStationPlace& place, const TLineFile& file);

}  // namespace Mivel
