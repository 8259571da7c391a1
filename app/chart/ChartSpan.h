#pragma once

#include <cstddef>

namespace Mivel {

// How much running time the chart shows: the last minute at ×1, as much
// more as the animation runs faster (×8 shows the last 8 minutes), times a
// factor the mouse wheel chooses, which holds whatever the speed.
class TChartSpan {
public:
    static constexpr double BaseSeconds = 60;

    double Seconds(int ticksPerEvent) const { return BaseSeconds * ticksPerEvent * Factor(); }
    double Factor() const { return Factors[Step]; }

    // Turns of the wheel, in eighths of a degree as Qt counts them (a notch
    // is 120): away from the user shows less time, towards more. True when
    // the factor changed.
    bool Wheel(int eighths);

private:
    static constexpr double Factors[] = {0.125, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16};
    static constexpr std::size_t Unit = 4;  // the factor 1
    static constexpr int Notch = 120;

    std::size_t Step = Unit;
    int Turned = 0;  // what a fine wheel turned short of a notch
};

}  // namespace Mivel
