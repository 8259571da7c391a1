/*
 * Adds up wheel movement until it makes whole notches, each moving the factor one place in its
 * table.
 */
#include "app/chart/ChartSpan.h"

#include <iterator>

namespace Mivel {

bool TChartSpan::Wheel(int eighths)
{
    Turned += eighths;
    const std::size_t before = Step;
    // Notches past either end are used up too, so turning back takes effect at once.
    for (; Turned >= Notch; Turned -= Notch)
        if (Step > 0)
            --Step;
    for (; Turned <= -Notch; Turned += Notch)
        if (Step + 1 < std::size(Factors))
            ++Step;
    return Step != before;
}

}  // namespace Mivel
