/*
 * One index runs over two speed tables laid end to end, the day's after the plain ones, and every
 * later change of it goes through SetStep, which alone emits Changed.
 */
#include "app/keys/PlaybackSpeed.h"

#include <iterator>

namespace Mivel {

namespace {

constexpr std::size_t PlainSteps = std::size(SpeedSteps);

}  // namespace

int TPlaybackSpeed::TicksPerEvent() const
{
    // With seven plain steps, step 8 is the second of the day's, 1024 ticks.
    return Step < PlainSteps ? SpeedSteps[Step] : DaySpeedSteps[Step - PlainSteps];
}

std::size_t TPlaybackSpeed::StepCount() const
{
    return PlainSteps + (DaySpeeds ? std::size(DaySpeedSteps) : 0);
}

bool TPlaybackSpeed::Set(int ticksPerEvent)
{
    for (std::size_t i = 0; i < StepCount(); ++i) {
        if ((i < PlainSteps ? SpeedSteps[i] : DaySpeedSteps[i - PlainSteps]) == ticksPerEvent) {
            SetStep(i);
            return true;
        }
    }
    return false;
}

void TPlaybackSpeed::OfferDaySpeeds(bool offered)
{
    DaySpeeds = offered;
    // StepCount already follows the new flag here: step 8 falls back to 6, which is 64 ticks.
    if (Step >= StepCount())
        SetStep(StepCount() - 1);
}

void TPlaybackSpeed::Faster()
{
    if (Step + 1 < StepCount())
        SetStep(Step + 1);
}

void TPlaybackSpeed::Slower()
{
    if (Step > 0)
        SetStep(Step - 1);
}

void TPlaybackSpeed::SetStep(std::size_t step)
{
    if (step == Step)
        return;
    Step = step;
    emit Changed();
}

}  // namespace Mivel
