#pragma once

#include "line/LineFile.h"
#include "line/LinePath.h"
#include "sim/Timetable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
// numbered from 1 by their index + 1 and launched in that order. A line with
// a timetable has no such trains: its trips' trains stand where their times
// put them at the tick shown.
struct TLineService {
    std::string Code;
    TLinePath Path;
    double Step = 1;                // v: map pixels per tick
    std::uint32_t Headway = 90;     // H: ticks between launches, at least 1
    std::uint32_t Dwell = 0;        // D: ticks at each station, which trains pass when it is 0
    std::vector<int> Stations;      // the vertices that have one, increasing
    std::vector<TLineTrain> Trains;
    int Launched = 0;
    TTimetable Timetable{};  // no trips on a headway line
};

// Every line of a file at 100 ticks a second.
struct TLineFileSimulation {
    std::vector<TLineService> Lines;
    // The ticks the headway lines have run: Tick when it is above 0, else 0.
    std::uint64_t TickCounter = 0;
    std::int64_t Tick = 0;    // the tick shown, below 0 before the clock's time
    std::int32_t Clock = 0;   // the time of day at tick 0, seconds from 00:00:00
};

// Whether a line runs trips rather than a headway service; when every line
// does, no train of the file heeds "Sens".
bool RunsTimetable(const TLineService& line);
bool EveryLineRunsTimetable(const TLineFileSimulation& sim);

inline constexpr double TicksPerSecond = 100;

// Every train parked at vertex 0 of its line, no tick run yet.
TLineFileSimulation StartLineFileSimulation(const TLineFile& file);

// One tick: count, launch on every headway line, move every running train;
// from tick 1 only, as no headway train runs before.
void AdvanceLineFileTick(TLineFileSimulation& sim);

// Stands every line as it is at `tick`: timetabled lines at once, headway
// lines run through the ticks from their last one, or from their start when
// `tick` lies before it.
void JumpLineFileSimulation(TLineFileSimulation& sim, std::int64_t tick);

// "Sens": every running train of a headway line turns round, except one
// standing on a terminus, which already faces the only way it can go. Trips
// keep to their times.
void ReverseLineFileTrains(TLineFileSimulation& sim);

// Where a train stands and on which segment; a parked one at vertex 0.
TMapPoint TrainPoint(const TLineService& line, const TLineTrain& train);
int TrainSegment(const TLineService& line, const TLineTrain& train);

// "Rame3" when the file has one line; by code and number when it has
// several: "B3", or "S1-3" for a code that ends in a digit. `number` counts
// from 1.
std::string TrainName(const TLineFileSimulation& sim, const TLineService& line, int number);

// A train in service at the tick shown.
struct TServiceTrain {
    int Number = 0;           // from 1: in launch order, or the trip's place in the file
    std::string_view Trip{};  // the trip's name; empty for a headway train
    double S = 0;
    int Dir = 1;
    int Segment = 1;
    TMapPoint Point{};
    friend bool operator==(const TServiceTrain&, const TServiceTrain&) = default;
};

// Line `line`'s trains in service at the tick shown, by number: a headway
// line's launched trains, a timetabled line's trips between their first
// arrival and last departure.
std::vector<TServiceTrain> TrainsInService(const TLineFileSimulation& sim, std::size_t line);

// The tick at which the last trip of any line leaves its last stop; none
// without trips.
std::optional<std::int64_t> LastTripEnd(const TLineFileSimulation& sim);

// The time of day at the tick shown, in hundredths of a second from 00:00:00.
std::int64_t ClockCentiseconds(const TLineFileSimulation& sim);

}  // namespace Mivel
