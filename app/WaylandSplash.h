#pragma once

class QWidget;

namespace Mivel {

class TForm2;

// On Wayland a window can neither place itself nor keep above another, and
// the splash would show as an ordinary framed window wherever the
// compositor puts it. There it becomes instead a popup of the main window:
// no frame, centred over it and kept above it. Elsewhere nothing changes.
// Call before showing the splash, once the main window is shown.
void AttachSplash(TForm2& splash, QWidget& mainWindow);

}  // namespace Mivel
