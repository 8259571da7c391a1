#pragma once

#include "display/MapFrame.h"
#include "display/Rect.h"
#include "line/LineFile.h"
#include "sim/LineFileSimulation.h"

#include <QImage>

#include <vector>

namespace Mivel {

// Where a line file's train is drawn, and where its dot was before, in map
// pixels; empty until it is first drawn.
struct TLineFileTrainRects {
    TRect Dot;
    TRect OldDot;
    TRect Label;
    // The frame pixels its label's cell covers, no more than the label
    // rectangle: the only part of the label that is erased and sent again.
    TRect Cell;
    TRect OldCell;  // the cell's before the last tick nobody saw
};

// One line's trains as the frame draws them: in the line's colour, with their
// labels and dots rendered at the frame's scale once and kept.
struct TLineMarks {
    QRgb Colour = 0;
    std::vector<TLineFileTrainRects> Rects;  // by train, from train 1
    std::vector<QImage> LabelCells;          // by train; null until needed
    std::vector<QImage> DotSprites;          // by sixteenths of a frame pixel the dot's box is offset
};

// The map a line file runs over and the frame its trains are drawn on, the
// map's size at FrameScale frame pixels per map pixel.
struct TLineFileFrame {
    QImage MapBitmap;    // the map with its lines drawn, whatever the scale
    QImage ScaledMap;    // MapBitmap resampled to FrameScale; the same image at 1
    QImage FrameBitmap;  // shares ScaledMap's pixels until first drawn on
    double FrameScale = 1;
    std::vector<TLineMarks> Lines;  // in file order
    // Set by PlaceLineFileRamesUnseen: the rectangles have moved on without
    // FrameBitmap, which CatchUpLineFileFrame brings up to them.
    bool Behind = false;
};

// The frame for `file`'s trains over `map`, the map with the lines already
// drawn on it, at scale 1 and with no train drawn.
TLineFileFrame StartLineFileFrame(const TLineFile& file, const QImage& map);

// Draws the frame at `scale` (> 0) frame pixels per map pixel from now on:
// resamples the map once and redraws the running trains where they were last
// drawn, sending nothing to the screen, which needs a full repaint. The same
// scale again does nothing.
void SetLineFileFrameScale(TLineFileFrame& frame, const TLineFileSimulation& sim, double scale);

// The tick's drawing step: erases and redraws each running train of each
// line, sends the changed rectangles to the screen (in frame pixels, inside
// the frame, never empty), then the panel texts. A parked train is never
// drawn. A frame left behind by unseen ticks is caught up first.
void DrawLineFileRames(TLineFileFrame& frame, const TLineFileSimulation& sim, const TScreen& screen);

// The drawing step of a tick nobody sees: the rectangles move on as
// DrawLineFileRames moves them, and the pixels are left for
// CatchUpLineFileFrame; nothing is sent to the screen.
void PlaceLineFileRamesUnseen(TLineFileFrame& frame, const TLineFileSimulation& sim);

// Draws a frame left behind by unseen ticks exactly as drawing every tick
// would have left it, and sends nothing, as the screen needs a full repaint.
// Drawing every tick leaves the map's pixels everywhere but where the last
// tick erased and drew; so the last tick, drawn again over the clean map,
// gives the very same pixels, overlaps between trains included.
void CatchUpLineFileFrame(TLineFileFrame& frame, const TLineFileSimulation& sim);

}  // namespace Mivel
