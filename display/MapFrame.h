#pragma once

#include "Rect.h"
#include "Readouts.h"
#include "Simulation.h"

#include <QImage>

#include <array>
#include <functional>

inline constexpr int PaintBoxWidth = 694;
inline constexpr int PaintBoxHeight = 579;
inline constexpr TRect PaintBoxArea{0, 0, PaintBoxWidth, PaintBoxHeight};

// The clean map, the composited frame, and where each train was drawn.
// Both images are null before a successful load and after release; nothing
// is drawn then.
struct TMapFrame {
    QImage MapBitmap;
    QImage FrameBitmap;  // shares MapBitmap's pixels until first drawn on
    std::array<TRect, RameCount + 1> DotRect{};
    std::array<TRect, RameCount + 1> OldDotRect{};
    std::array<TRect, RameCount + 1> LabelRect{};
    std::array<TRect, RameCount + 1> OldLabelRect{};
};

// What a tick's drawing sends out: rectangles of FrameBitmap to copy to the
// screen (already clipped to the paint box, never empty), then the panel texts.
struct TScreen {
    std::function<void(const TRect&)> CopyToScreen;
    std::function<void(const TReadouts&)> ShowReadouts;
};

// Sets the four rectangle tables from the trains' parked positions.
void InitRects(TMapFrame& frame, const TSimulation& sim);

// Installs a loaded map and makes the frame its copy.
void SetMap(TMapFrame& frame, const QImage& map);

// Releases both images; later ticks and paints draw nothing.
void ReleaseBitmaps(TMapFrame& frame);

// The tick's drawing step: erases and redraws each running train, sends the
// changed rectangles to the screen, then the read-outs.
void DrawRames(TMapFrame& frame, const TSimulation& sim, const TScreen& screen);
