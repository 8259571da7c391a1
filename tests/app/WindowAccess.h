#pragma once

#include "app/follow/FollowedTrain.h"
#include "app/keys/PlaybackSpeed.h"
#include "app/sight/WindowSight.h"
#include "app/Unit1.h"
#include "display/MapFrame.h"
#include "linefile/LineFileReader.h"
#include "sim/Simulation.h"
#include "traffic/Traffic.h"

namespace Mivel {

class TLineEditor;

// What runs in the window and the features that act on it, as the tests
// reach them: through the traffic and its model, and the window's children.

// The city line's simulation and frame; the window must be running it.
const TSimulation& CitySim(const TForm1& form);
const TMapFrame& CityFrame(const TForm1& form);

// Ticks the paused city line on to the given count. The timer may have ticked
// before the pause on a slow machine, so a count of ticks is not enough.
void TickCityTo(TForm1& form, std::uint32_t tickCounter);

// A line file's lines in place of what runs, as opening it runs them.
void RunLineFile(TForm1& form, const TLineFileLoad& load);
// A line file or a feed, as the command line opens it.
void OpenFile(TForm1& form, const QString& path);
TLineEditor& EditorOf(const TForm1& form);

TPlaybackSpeed& SpeedOf(const TForm1& form);
TFollowedTrain& FollowOf(const TForm1& form);
TWindowSight& SightOf(const TForm1& form);

}  // namespace Mivel
