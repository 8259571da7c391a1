#pragma once

#include "line/Line.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Mivel {

// One train. Dir is +1 outbound (towards vertex 14), -1 inbound.
struct TRame {
    std::uint8_t Seg = 1;
    double X = 0.0;
    double Y = 0.0;
    std::int8_t Dir = 1;
    bool Active = false;
};

inline constexpr int TrainTableSize = 20;
inline constexpr std::uint32_t LaunchPeriod = 90;  // ticks between launches

// The whole simulation state. Rames is indexed 1 to TrainTableSize; entry 0 is
// unused so that a train's number is its index.
struct TSimulation {
    TLine Line;
    std::array<TRame, TrainTableSize + 1> Rames{};
    std::uint8_t NRame = 1;          // number of the next train to launch
    std::uint32_t TickCounter = 0;   // wraps at 2^32
    std::function<void()> Beep;      // one call per beep; may be empty
};

// Parks every train just below the start terminus. Needs BuildLine first.
void InitRames(TSimulation& sim);

// Launch step: on every 90th tick the next parked train starts, up to 19.
void LaunchRame(TSimulation& sim);

// Ticks steps 1 to 4: count, launch, assign segments, move. Drawing follows.
void AdvanceTick(TSimulation& sim);

// Reverses trains 1 to NRame, including the next one to be launched.
void ReverseCityTrains(TSimulation& sim);

// The numbers of the trains that run, in increasing order.
std::vector<int> RunningCityTrains(const TSimulation& sim);

}  // namespace Mivel
