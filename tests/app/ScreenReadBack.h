#pragma once

#include <QImage>
#include <QPoint>

namespace Mivel {

class TForm1;

// Lets every posted update and paint run, until a pass ends with no tick of
// what runs and nothing else done in it, so that the screen has caught up
// with the frame.
void Settle(TForm1& form);

// The map's paint box as the window system shows it, read back rather than
// painted afresh so that missed updates show, in device pixels.
QImage OnScreen(TForm1& form);

// The frame of what runs with the ring of the train followed drawn on, as
// the screen should show it.
QImage FrameWithRing(const TForm1& form);

// Paints out of the screen and of the expectation the widgets that stand
// over the map (the card and the notice): they are not part of it.
void CoverWidgetsOverTheMap(const TForm1& form, QImage& screen, QImage& expected);

// Where train `number`'s dot is on the paint box.
QPoint DotOnScreen(const TForm1& form, int number);

}  // namespace Mivel
