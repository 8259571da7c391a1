#pragma once

#include "MapFrame.h"
#include "Simulation.h"

#include <functional>

// The train the user follows, if any, and how clicks and keys choose it.
class TRameSelection {
public:
    int Selected() const { return Number; }  // 0 when none

    // A click at map pixel (x, y): the lowest-numbered train there, or, when
    // the one selected is there, the next one there; away from every train,
    // none.
    void ClickAt(const TMapFrame& frame, const TSimulation& sim, int x, int y);
    // The next or previous running train by number, round the end.
    void Next(const TSimulation& sim);
    void Previous(const TSimulation& sim);
    void Clear();

    std::function<void()> OnChanged;

private:
    void Select(int number);

    int Number = 0;
};
