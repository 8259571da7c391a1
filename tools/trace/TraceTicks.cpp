/*
 * Steps through the ticks in order, walking a sorted copy of the press list alongside them.
 */
#include "tools/trace/TraceTicks.h"

#include <algorithm>
#include <vector>

namespace Mivel {

bool RunTraceTicks(const TTraceOptions& options, const std::function<void()>& pressSens,
                   const std::function<void()>& tick, const std::function<bool(std::uint64_t tick)>& afterTick)
{
    std::vector<std::uint32_t> sens = options.SensTicks;
    std::sort(sens.begin(), sens.end());
    auto nextSens = sens.begin();
    for (std::uint64_t number = 1; number <= options.Ticks; ++number) {
        // With 9, 5, 5 given, two presses come before tick 5 and one before tick 9; entries past
        // the last tick are not reached.
        for (; nextSens != sens.end() && *nextSens == number; ++nextSens)
            pressSens();
        tick();
        if (!afterTick(number))
            return false;
    }
    return true;
}

}  // namespace Mivel
