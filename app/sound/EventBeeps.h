#pragma once

#include <functional>
#include <utility>

namespace Mivel {

// The beeps of one timer event. At real time every beep sounds; when an
// event runs several ticks only its first beep does, so that fast-forward
// does not turn the beeps into a buzz.
class TEventBeeps {
public:
    explicit TEventBeeps(std::function<void()> sound) : Sound(std::move(sound)) {}

    void StartEvent(int ticks);
    void Beep();

private:
    std::function<void()> Sound;
    bool OnePerEvent = false;
    bool Sounded = false;
};

}  // namespace Mivel
