#include "TraceLine.h"

#include <algorithm>
#include <vector>

TraceLine::TraceLine(const TraceOptions& options, const QImage& map)
    : options_(options)
    , drawing_(!map.isNull())
{
    sim_.Beep = [this] { ++beeps_; };
    sim_.NRame = 1;
    BuildLine(sim_.Line);
    InitRames(sim_);
    if (drawing_) {
        InitRects(frame_, sim_);
        SetMap(frame_, map);
    }
}

bool TraceLine::run(const std::function<bool(std::uint64_t tick)>& afterTick)
{
    std::vector<std::uint32_t> sens = options_.SensTicks;
    std::sort(sens.begin(), sens.end());
    auto nextSens = sens.begin();
    for (std::uint64_t tick = 1; tick <= options_.Ticks; ++tick) {
        for (; nextSens != sens.end() && *nextSens == tick; ++nextSens)
            ReverseRames(sim_);
        beeps_ = 0;
        AdvanceTick(sim_);
        if (drawing_)
            DrawRames(frame_, sim_, TScreen{});
        if (!afterTick(tick))
            return false;
    }
    return true;
}
