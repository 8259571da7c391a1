#pragma once

#include "display/DotPicture.h"
#include "display/Readouts.h"
#include "display/Rect.h"
#include "sim/Simulation.h"

#include <QImage>

#include <array>
#include <functional>

namespace Mivel {

inline constexpr int PaintBoxWidth = 694;
inline constexpr int PaintBoxHeight = 579;
inline constexpr TRect PaintBoxArea{0, 0, PaintBoxWidth, PaintBoxHeight};

// The clean map, the composited frame, and where each train was drawn.
// The frame is drawn at FrameScale frame pixels per map pixel; the rectangle
// tables stay in map pixels. The images are null before a successful load
// and after release; nothing is drawn then.
struct TMapFrame {
    QImage MapBitmap;    // as loaded, whatever the scale
    QImage ScaledMap;    // MapBitmap resampled to FrameScale; the same image at 1
    QImage FrameBitmap;  // shares ScaledMap's pixels until first drawn on
    double FrameScale = 1;
    std::array<TRect, RameCount + 1> DotRect{};
    std::array<TRect, RameCount + 1> OldDotRect{};
    std::array<TRect, RameCount + 1> LabelRect{};
    std::array<TRect, RameCount + 1> OldLabelRect{};
    // Set by PlaceRamesUnseen: the tables have moved on without FrameBitmap, which
    // CatchUpFrame brings up to them.
    bool Behind = false;
    TDotPictures Dots;  // the dots as drawn at FrameScale, by place

};

// What a tick's drawing sends out: rectangles of FrameBitmap to copy to the
// screen (in frame pixels, already clipped to the paint box at the frame's
// scale, never empty), then the panel texts.
struct TScreen {
    std::function<void(const TRect&)> CopyToScreen;
    std::function<void(const TReadouts&)> ShowReadouts;
};

// Tells the screen about changed frame pixels, if any changed and it listens.
void SendFramePixels(const TScreen& screen, const TRect& pixels);

// Sets the four rectangle tables from the trains' parked positions.
void InitRects(TMapFrame& frame, const TSimulation& sim);

// Installs a loaded map and makes the frame its copy at the frame's scale.
void SetMap(TMapFrame& frame, const QImage& map);

// Draws the frame at `scale` (> 0) frame pixels per map pixel from now on:
// resamples the map once and redraws the running trains where the rectangle
// tables put them, sending nothing to the screen, which needs a full repaint.
// The same scale again does nothing.
void SetFrameScale(TMapFrame& frame, const TSimulation& sim, double scale);

// Releases the images; later ticks and paints draw nothing.
void ReleaseBitmaps(TMapFrame& frame);

// The tick's drawing step: erases and redraws each running train, sends the
// changed rectangles to the screen, then the read-outs. A frame left behind
// by PlaceRamesUnseen is caught up first.
void DrawRames(TMapFrame& frame, const TSimulation& sim, const TScreen& screen);

// The tick's drawing step for a frame nobody sees: the rectangle tables move
// on as DrawRames moves them, and the pixels are left for CatchUpFrame;
// nothing is sent to the screen.
void PlaceRamesUnseen(TMapFrame& frame, const TSimulation& sim);

// Draws a frame left behind by PlaceRamesUnseen, however many ticks ago, exactly as
// drawing every tick would have left it, and sends nothing to the screen,
// which needs a full repaint. Does nothing to a frame that is not behind.
// Drawing every tick leaves the map's pixels everywhere but under the areas
// the last tick erased and drew; so the last tick, drawn again over the
// clean map, gives the very same pixels, overlaps between trains included.
void CatchUpFrame(TMapFrame& frame, const TSimulation& sim);

}  // namespace Mivel
