#pragma once

#include "display/MapFrame.h"
#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"

#include <vector>

namespace Mivel {

// A line file's frame: each train named as its texts name it ("Rame3", or
// "B3" on a file of several lines), numbered across the lines in file order,
// its dot in its line's colour, the whole map shown; no map yet and no
// train placed. A timetabled line's trip k is its train k.
TMapFrame StartLineFileFrame(const TLineFile& file, const TLineFileSimulation& sim);

// How many numbers a line's trains take: its trains, or its trips.
int LineTrainSlots(const TLineService& line);

// Where a line file's trains in service are drawn this tick, line by line.
void MarkLineFileTrains(const TLineFileSimulation& sim, std::vector<TTrainMark>& marks);

}  // namespace Mivel
