#pragma once

#include <QObject>

#include <cstddef>

namespace Mivel {

// The speeds the animation runs at, in ticks per timer event.
inline constexpr int SpeedSteps[] = {1, 2, 4, 8, 16, 32, 64};
// Beyond them, while every line runs trips: a whole day in about 90 s.
inline constexpr int DaySpeedSteps[] = {256, 1024};

// How many ticks each timer event runs: real time, or a faster step.
class TPlaybackSpeed : public QObject {
    Q_OBJECT

public:
    explicit TPlaybackSpeed(QObject* parent = nullptr) : QObject(parent) {}

    int TicksPerEvent() const;

    // False, changing nothing, when `ticksPerEvent` is not one of the steps
    // offered.
    bool Set(int ticksPerEvent);
    // Whether the day's speeds are offered; taken away, a speed among them
    // falls back to the fastest of the others.
    void OfferDaySpeeds(bool offered);
    // One step up or down; nothing beyond the fastest or the slowest.
    void Faster();
    void Slower();

signals:
    void Changed();

private:
    void SetStep(std::size_t step);
    std::size_t StepCount() const;

    std::size_t Step = 0;
    bool DaySpeeds = false;
};

}  // namespace Mivel
