#pragma once

class QWidget;

namespace Mivel {

// A title bar cuts a title short at its window's width: widens `window`,
// whose title and contents are set, enough for its whole title beside the
// bar's icon and buttons, within the screen.
void MakeRoomForTitle(QWidget& window);

}  // namespace Mivel
