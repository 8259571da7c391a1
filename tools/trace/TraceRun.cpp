/*
 * Runs one model tick by tick; its beep callback holds this object's address, so the run must stay
 * where it was built.
 */
#include "tools/trace/TraceRun.h"

#include "tools/trace/TraceTicks.h"

namespace Mivel {

TTraceRun::TTraceRun(const TTraceOptions& options, const TMakeModel& makeModel, bool drawing)
    : Options(options), Traffic(makeModel([this] { ++BeepCount; })), Drawing(drawing)
{
    // Seconds become hundredths: 3600 gives 360000.
    if (Options.From)
        Traffic->JumpToTime(static_cast<std::int64_t>(*Options.From) * 100);
}

bool TTraceRun::Run(const std::function<bool(std::uint64_t tick)>& afterTick)
{
    return RunTraceTicks(
        Options, [this] { Traffic->Reverse(); },
        [this] {
            // Cleared before the tick, so afterTick sees only that tick's beeps.
            BeepCount = 0;
            if (Drawing)
                Traffic->Tick(TScreen{});
            else
                Traffic->TickUnseen();
        },
        afterTick);
}

}  // namespace Mivel
