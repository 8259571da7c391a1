#pragma once

#include <QString>

namespace Mivel {

// The main window's title: its name, the name of the line file shown if
// any, then the speed when faster than real time, "paused" while paused and
// "muted" while the beeps are silenced.
QString MainWindowTitle(int ticksPerEvent, bool paused, bool muted = false, const QString& lineFile = {});

// The title while a line file is edited: the program's name, the file's,
// and that it is being edited.
QString EditorWindowTitle(const QString& lineFile);

}  // namespace Mivel
