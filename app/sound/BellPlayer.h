#pragma once

#include <functional>

namespace Mivel {

// What makes the bell heard: a sound started without waiting for it.
class TBellPlayer {
public:
    virtual ~TBellPlayer() = default;

    // Starts the bell; false, with OnFinished not called, when no sound can
    // be played. Never called again before OnFinished for the last one.
    virtual bool Start() = 0;

    // Set before the first Start. Called once for every started bell, when
    // it has ended or failed, possibly from another thread, at the latest
    // while the player is destroyed.
    std::function<void()> OnFinished;
};

}  // namespace Mivel
