#pragma once

#include "display/LineFileFrame.h"
#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"

#include <QImage>

namespace Mivel {

// The largest case line files are measured on: 10 lines of 99 trains over a
// 4,000 x 3,000 map, half of them loops, with stations and dwell.
TLineFile LargeLineFile();

// A plain map of the file's size, lightly patterned so that nothing copied
// from it is uniform.
QImage LargeLineFileMap(const TLineFile& file);

// The file's trains all launched and its frame drawn once at `scale`, as a
// window would have them after the last launch.
struct TLargeLineFileRun {
    TLineFileSimulation Sim;
    TLineFileFrame Frame;
    explicit TLargeLineFileRun(double scale);
};

}  // namespace Mivel
