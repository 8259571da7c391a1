#pragma once

#include "tools/trace/TraceOptions.h"

#include <cstdint>
#include <functional>

namespace Mivel {

// The options' ticks as the window runs them: "Sens" pressed just before each
// tick the options name, as often as named, then the tick. Calls `afterTick`
// after each with the tick's number (from 1); stops, returning false, when
// it returns false.
bool RunTraceTicks(const TTraceOptions& options, const std::function<void()>& pressSens,
                   const std::function<void()>& tick, const std::function<bool(std::uint64_t tick)>& afterTick);

}  // namespace Mivel
