#pragma once

#include "display/Readouts.h"
#include "sim/LineFileSimulation.h"

#include <string>

namespace Mivel {

// The timer's interval on a line file, in ms: 100 ticks a second.
inline constexpr int LineFileTickInterval = static_cast<int>(1000 / TicksPerSecond);

// Edit1 on a line file: the first line's length, rounded half away from zero.
std::string LineFileLengthText(const TLineFileSimulation& sim);

// The panel texts rewritten on every tick, about the first line's train 1 as
// the city line's are about its train 1: Edit7 counts the first line's
// launched trains. Of a timetabled first line, they tell of its
// lowest-numbered train in service, and count those in service.
TReadouts FormLineFileReadouts(const TLineFileSimulation& sim);

}  // namespace Mivel
