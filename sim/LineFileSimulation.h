#pragma once

#include "line/LineFile.h"
#include "line/LinePath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivel {

// One train of a line file. It stands at distance S along its line's path,
// heading Dir: 1 outbound (towards the last vertex, or round a loop in vertex
// order), -1 inbound.
struct TLineTrain {
    double S = 0;
    int Dir = 1;
    std::uint32_t DwellLeft = 0;  // ticks it still stands at a stop
    bool Running = false;
};

// One line as it runs: its path, the figures its rules use, and its trains,
// numbered from 1 by their index + 1 and launched in that order.
struct TLineService {
    std::string Code;
    TLinePath Path;
    double Step = 1;                // v: map pixels per tick
    std::uint32_t Headway = 90;     // H: ticks between launches, at least 1
    std::uint32_t Dwell = 0;        // D: ticks at each station, which trains pass when it is 0
    std::vector<int> Stations;      // the vertices that have one, increasing
    std::vector<TLineTrain> Trains;
    int Launched = 0;
};

// Every line of a file at 100 ticks a second.
struct TLineFileSimulation {
    std::vector<TLineService> Lines;
    std::uint64_t TickCounter = 0;
};

inline constexpr double TicksPerSecond = 100;

// Every train parked at vertex 0 of its line, no tick run yet.
TLineFileSimulation StartLineFileSimulation(const TLineFile& file);

// One tick: count, launch on every line, move every running train.
void AdvanceLineFileTick(TLineFileSimulation& sim);

// "Sens": every running train turns round, except one standing on a
// terminus, which already faces the only way it can go.
void ReverseLineFileTrains(TLineFileSimulation& sim);

// Where a train stands and on which segment; a parked one at vertex 0.
TMapPoint TrainPoint(const TLineService& line, const TLineTrain& train);
int TrainSegment(const TLineService& line, const TLineTrain& train);

// "Rame3" when the file has one line; by code and number, "B3", when it has
// several. `number` counts from 1.
std::string TrainName(const TLineFileSimulation& sim, const TLineService& line, int number);

}  // namespace Mivel
