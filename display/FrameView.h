#pragma once

#include "display/Rect.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

namespace Mivel {

// How far the map can be zoomed in on, in times the whole map fitted.
inline constexpr double MaxZoom = 8;

// Which part of the map a frame shows, and how large: the whole map fitted
// at FitScale frame pixels per map pixel, magnified Zoom times (1 to
// MaxZoom); Origin is the pixel of the map drawn whole at that scale that
// the frame's top-left corner shows. The frame keeps the size of the fitted
// map: zoomed in, it shows a part of the map, larger. At zoom 1 it shows
// the whole map from its corner. PixelRatio is the screen's density, frame
// pixels per screen pixel, for what keeps one size on screen at any scale.
struct TFrameView {
    double FitScale = 1;
    double Zoom = 1;
    QPoint Origin;
    double PixelRatio = 1;

    double Scale() const { return FitScale * Zoom; }
    // Screen pixels per map pixel.
    double ScreenScale() const { return Scale() / PixelRatio; }
    friend bool operator==(const TFrameView&, const TFrameView&) = default;
};

// The frame pixels that map pixels `r` touch, rounded outwards.
TRect FrameArea(const TFrameView& view, const TRect& r);
QPointF MapToFrame(const TFrameView& view, QPointF mapPoint);
QPointF FrameToMap(const TFrameView& view, QPointF framePoint);

// The frame's size for a map of `mapSize`: the whole map fitted.
QSize FrameSize(const TFrameView& view, QSize mapSize);

// `view` with its zoom kept to 1 to MaxZoom and its origin to where the
// frame shows nothing beyond the map's edges.
TFrameView Clamped(TFrameView view, QSize mapSize);

// `view` zoomed to `zoom` about frame point `at`: the map point under it
// stays under it, to the frame pixel, unless an edge of the map stops it.
TFrameView ZoomedAbout(const TFrameView& view, double zoom, QPointF at, QSize mapSize);

// `view` with the map moved by `by` frame pixels, as far as its edges let it.
TFrameView Panned(const TFrameView& view, QPoint by, QSize mapSize);

// `view` moved, if need be, so that map pixels `area` stand clear of the
// frame's edges by a `margin` of its width and height (0 to 0.5): centred
// on them once they come nearer, as far as the map's edges let it.
TFrameView KeptInView(const TFrameView& view, const TRect& area, double margin, QSize mapSize);

}  // namespace Mivel
