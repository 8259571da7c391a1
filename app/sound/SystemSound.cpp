/*
 * Sends a beep to the player, or to the fallback when the player is missing or refuses; Playing
 * stays set from before Start until the bell finishes.
 */
#include "app/sound/SystemSound.h"

#include <utility>

namespace Mivel {

void TSystemSound::SetPlayer(std::unique_ptr<TBellPlayer> player)
{
    Player.reset();
    Playing = false;
    Player = std::move(player);
    if (Player)
        Player->OnFinished = [this] { Playing = false; };
}

void TSystemSound::Beep()
{
    if (IsMuted || Playing)
        return;
    if (Player) {
        // Set before Start, as OnFinished may come from another thread before Start returns.
        Playing = true;
        if (Player->Start())
            return;
        Playing = false;
    }
    if (Fallback)
        Fallback();
}

void TSystemSound::SetMuted(bool muted)
{
    if (muted == IsMuted)
        return;
    IsMuted = muted;
    if (OnMutedChanged)
        OnMutedChanged();
}

}  // namespace Mivel
