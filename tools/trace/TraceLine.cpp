#include "TraceLine.h"

#include <algorithm>
#include <vector>

TTraceLine::TTraceLine(const TTraceOptions& options, const QImage& map)
    : Options(options)
    , Drawing(!map.isNull())
{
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
    std::vector<std::uint32_t> sens = Options.SensTicks;
    std::sort(sens.begin(), sens.end());
    auto nextSens = sens.begin();
    for (std::uint64_t tick = 1; tick <= Options.Ticks; ++tick) {
        for (; nextSens != sens.end() && *nextSens == tick; ++nextSens)
            ReverseRames(Simulation);
        BeepCount = 0;
        AdvanceTick(Simulation);
        if (Drawing)
            DrawRames(MapFrame, Simulation, TScreen{});
        if (!afterTick(tick))
            return false;
    }
    return true;
}
