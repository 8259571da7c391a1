#pragma once

#include "display/LineFileFrame.h"
#include "display/MapFrame.h"
#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"

#include <QImage>

#include <vector>

namespace Mivel {

// The largest case line files are measured on: 10 lines of 99 trains over a
// 4,000 x 3,000 map, half of them loops, with stations and dwell.
TLineFile LargeLineFile();

// A plain map of the file's size, lightly patterned so that nothing copied
// from it is uniform.
QImage LargeLineFileMap(const TLineFile& file);

// The file's trains all launched and its frame drawn once at `scale`, as a
// window would have them after the last launch. The simulation and the frame
// are kept apart, as a model would not keep them, so that the drawing can be
// measured without the move.
struct TLargeLineFileRun {
    TLineFileSimulation Sim;
    TMapFrame Frame;
    std::vector<TTrainMark> Marks;
    explicit TLargeLineFileRun(double scale);

    // A tick's drawing step as the model's tick takes it: the trains drawn
    // where they stand, then the panel's texts, when the screen shows them.
    void Draw(const TScreen& screen);
};

}  // namespace Mivel
