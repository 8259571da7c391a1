#pragma once

#include "sim/Simulation.h"

#include <string>

namespace Mivel {

// Plain decimal integer, "-" for negatives.
std::string IntToText(long long value);

// Fixed point with `decimals` digits, halves away from zero on the exact
// binary value, sign from the sign bit (so -0.0 gives "-0.00"), padded on the
// left with spaces to at least `width` characters.
std::string RealToText(double value, int width, int decimals);

// The panel texts rewritten on every tick, all about train 1. Edit2 (the
// timer's interval) is added by whoever owns the timer.
struct TReadouts {
    std::string Edit3;  // x
    std::string Edit4;  // y
    std::string Edit5;  // slope of its segment
    std::string Edit6;  // intercept of its segment
    std::string Edit7;  // launched trains
    std::string Edit9;  // direction
};

TReadouts FormReadouts(const TSimulation& sim);

}  // namespace Mivel
