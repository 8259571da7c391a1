#pragma once

#include <QTimer>

#include <functional>

namespace Mivel {

// A periodic timer that is armed as soon as it is built. Changing the period
// or switching it on restarts the count; writing a value it already holds
// leaves a running count alone (QTimer itself would restart it). Held, an
// enabled timer stays enabled but does not fire, as while there is nothing
// to tick.
class TTimer {
public:
    explicit TTimer(int interval);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const { return On; }
    void SetEnabled(bool enabled);
    void SetHeld(bool held);
    int Interval() const { return Timer.interval(); }
    void SetInterval(int interval);

    std::function<void()> OnTimer;
    std::function<void()> OnSwitched;  // after it is switched on or off

private:
    // Starts or stops the count as the two switches say.
    void Apply();

    QTimer Timer;
    bool On = true;
    bool Held = false;
};

}  // namespace Mivel
