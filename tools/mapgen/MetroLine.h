#pragma once

class QPainter;

namespace Mivel {

struct TLine;

// The metro line over a pale band that quietens the map beneath the trains,
// with a mark at every station.
void DrawMetroLine(QPainter& painter, const TLine& line);

}  // namespace Mivel
