/*
 * Moves an index along the table of speeds; Set, Faster and Slower all end in SetStep, which
 * signals only a real change.
 */
#include "app/keys/PlaybackSpeed.h"

#include <iterator>

namespace Mivel {

bool TPlaybackSpeed::Set(int ticksPerEvent)
{
    for (std::size_t i = 0; i < std::size(SpeedSteps); ++i) {
        if (SpeedSteps[i] == ticksPerEvent) {
            SetStep(i);
            return true;
        }
    }
    return false;
}

void TPlaybackSpeed::Faster()
{
    if (Step + 1 < std::size(SpeedSteps))
        SetStep(Step + 1);
}

void TPlaybackSpeed::Slower()
{
    // Step is unsigned: below 0 it would wrap round.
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
