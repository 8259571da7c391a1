#pragma once

#include "display/Rect.h"

#include <QColor>

class QPainter;

namespace Mivel {

// The mark around the train the user selected: an overlay the window paints
// over the frame's pixels, never drawn into the frame.

// The ring's box in map pixels around a train's dot box: a two-pixel ring
// one pixel clear of the dot.
TRect SelectionRingBox(const TRect& dotRect);

// The ring's colour, which marks the followed train wherever it shows.
QColor SelectionRingColour();

// Draws the ring around the dot whose box is `dotRect` (map pixels), on a
// painter in frame pixels at `scale`, inside the ring box rounded outwards
// at that scale. Leaves the painter's settings as it found them.
void DrawSelectionRing(QPainter& painter, const TRect& dotRect, double scale);

}  // namespace Mivel
