#pragma once

#include <QString>

// The main window's title: its name, then the speed when faster than real
// time and "paused" while paused.
QString MainWindowTitle(int ticksPerEvent, bool paused);
