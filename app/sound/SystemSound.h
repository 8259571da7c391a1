#pragma once

#include "app/sound/BellPlayer.h"

#include <atomic>
#include <functional>
#include <memory>

namespace Mivel {

// The beep as it is heard: the player's bell, one at a time, a beep that
// comes while one sounds being dropped, so that beeps never queue up; the
// fallback when there is no player or it cannot play; nothing while muted.
class TSystemSound {
public:
    explicit TSystemSound(std::function<void()> fallback) : Fallback(std::move(fallback)) {}

    // Takes over `player`; the one before, if any, is stopped first.
    void SetPlayer(std::unique_ptr<TBellPlayer> player);
    void Beep();

    bool Muted() const { return IsMuted; }
    void SetMuted(bool muted);

    std::function<void()> OnMutedChanged;

private:
    std::function<void()> Fallback;
    bool IsMuted = false;
    // Before the player, which may report its last bell while destroyed.
    std::atomic<bool> Playing = false;
    std::unique_ptr<TBellPlayer> Player;
};

}  // namespace Mivel
