#pragma once

struct TLine;
class QPainter;

// The metro line over a pale band that quietens the map beneath the trains,
// with a mark at every station.
void DrawMetroLine(QPainter& painter, const TLine& line);
