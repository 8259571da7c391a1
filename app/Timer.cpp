/*
 * Drives a periodic handler from a QTimer that counts only while switched on and not held; both
 * setters record their switch, then Apply starts or stops it.
 */
#include "app/Timer.h"

#include "app/Application.h"

namespace Mivel {

TTimer::TTimer(int interval)
{
    // Coarse timers may slip by 5 %, which the animation would show.
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(interval);
    QObject::connect(&Timer, &QTimer::timeout, [this] {
        // Checked at each timeout, since the count starts before the owner can set a handler.
        if (OnTimer)
            GuardHandler(OnTimer);
    });
    Timer.start();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == On)
        return;
    On = enabled;
    Apply();
    // Called even while held, when no count starts; Enabled() already gives the new state.
    if (OnSwitched)
        OnSwitched();
}

void TTimer::SetHeld(bool held)
{
    Held = held;
    Apply();
}

void TTimer::Apply()
{
    const bool counting = On && !Held;
    if (counting == Timer.isActive())
        return;
    if (counting)
        Timer.start();
    else
        Timer.stop();
}

void TTimer::SetInterval(int interval)
{
    if (interval != Timer.interval())
        Timer.setInterval(interval);  // restarts the count when running
}

}  // namespace Mivel
