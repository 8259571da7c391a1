#pragma once

#include "display/FrameView.h"
#include "display/Rect.h"

#include <QColor>
#include <QPoint>

#include <optional>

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

// What a ring goes around: the city line's dot, whose box in map pixels
// grows with the map, or a line file's, ScreenDotSize screen pixels wide
// about map pixel ScreenCentre, whose ring keeps one size on screen too.
struct TRingedDot {
    TRect Dot;
    std::optional<QPoint> ScreenCentre;
};

// The map pixels the ring covers with the map shown as `view` shows it.
TRect SelectionRingArea(const TRingedDot& dot, const TFrameView& view);

// Draws the ring on a painter in frame pixels of the map drawn whole at the
// view's scale, inside the frame pixels its area covers.
void DrawSelectionRing(QPainter& painter, const TRingedDot& dot, const TFrameView& view);

}  // namespace Mivel
