#pragma once

#include <QTimer>

#include <functional>

namespace Mivel {

// A periodic timer that is armed as soon as it is built. Changing the period
// or switching it on restarts the count; writing a value it already holds
// leaves a running count alone (QTimer itself would restart it).
class TTimer {
public:
    explicit TTimer(int interval);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const { return Timer.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return Timer.interval(); }
    void SetInterval(int interval);

    std::function<void()> OnTimer;
    std::function<void()> OnSwitched;  // after it is switched on or off

private:
    QTimer Timer;
};

}  // namespace Mivel
