#pragma once

#include <QString>

namespace Mivel {

// The main window's title: its name, the name of the line file shown if
// any, then the speed when faster than real time, "paused" while paused and
// "muted" while the beeps are silenced.
QString MainWindowTitle(int ticksPerEvent, bool paused, bool muted = false, const QString& lineFile = {});

}  // namespace Mivel
