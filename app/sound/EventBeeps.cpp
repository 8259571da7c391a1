/*
 * Lets beeps through to Sound, but just the first per StartEvent when ticks exceeds 1.
 */
#include "app/sound/EventBeeps.h"

namespace Mivel {

void TEventBeeps::StartEvent(int ticks)
{
    OnePerEvent = ticks > 1;
    Sounded = false;
}

void TEventBeeps::Beep()
{
    if (OnePerEvent && Sounded)
        return;
    Sounded = true;
    if (Sound)
        Sound();
}

}  // namespace Mivel
