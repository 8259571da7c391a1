/*
 * Steps the built-in line through RunTraceTicks, giving it one callback that reverses the trains
 * and one that advances a tick and, with a map, redraws the frame.
 */
#include "tools/trace/TraceLine.h"

#include "tools/trace/TraceTicks.h"

namespace Mivel {

TTraceLine::TTraceLine(const TTraceOptions& options, const QImage& map)
    : Options(options)
    , Drawing(!map.isNull())
{
    // The callback holds `this`, so the object must stay where it was built.
    Simulation.Beep = [this] { ++BeepCount; };
    Simulation.NRame = 1;
    BuildLine(Simulation.Line);
    InitRames(Simulation);
    if (Drawing) {
        InitRects(MapFrame, Simulation);
        SetMap(MapFrame, map);
    }
}

bool TTraceLine::Run(const std::function<bool(std::uint64_t tick)>& afterTick)
{
    return RunTraceTicks(
        Options, [this] { ReverseRames(Simulation); },
        [this] {
            // Cleared before the advance, so Beeps() still holds the tick's count when `afterTick`
            // runs.
            BeepCount = 0;
            AdvanceTick(Simulation);
            if (Drawing)
                DrawRames(MapFrame, Simulation, TScreen{});
        },
        afterTick);
}

}  // namespace Mivel
