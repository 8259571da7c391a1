#pragma once

#include <QImage>

namespace Mivel {

class TForm1;

// Lets every posted update and paint run, until a pass ends with no tick in
// it, so that the screen has caught up with the frame.
void Settle(TForm1& form);

// The map's paint box as the window system shows it, read back rather than
// painted afresh so that missed updates show, in device pixels.
QImage OnScreen(TForm1& form);

}  // namespace Mivel
