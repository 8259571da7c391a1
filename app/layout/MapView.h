#pragma once

#include "display/FrameView.h"
#include "display/Rect.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

namespace Mivel {

// How the map is shown: map pixels to the paint box's own pixels (the
// window's scale, magnified by the zoom, the part shown starting at the
// origin), and those to the screen's device pixels, in which the frame is
// drawn. The scales are 1 and the origin 0 at the design size on an
// ordinary screen with the whole map shown. The one transform the frame,
// the hit tests, the tooltips, following, the editor and the zoom share.
struct TMapView {
    double WindowScale = 1;       // paint-box pixels per map pixel, the whole map fitted
    double DevicePixelRatio = 1;  // device pixels per paint-box pixel
    double Zoom = 1;              // 1 to MaxZoom times the whole map fitted
    QPoint Origin;                // as TFrameView's, in device pixels

    // Paint-box and device pixels per map pixel.
    double BoxScale() const { return WindowScale * Zoom; }
    double FrameScale() const { return BoxScale() * DevicePixelRatio; }
    // What the frame shows, as the frame is told it.
    TFrameView Frame() const { return {WindowScale * DevicePixelRatio, Zoom, Origin, DevicePixelRatio}; }

    // The map pixel under a point of the paint box, and the exact point.
    QPoint MapPointAt(QPoint boxPoint) const;
    QPointF MapAt(QPointF boxPoint) const;
    // Where a map point shows on the paint box.
    QPointF BoxAt(QPointF mapPoint) const;
    // The paint-box pixels that show frame pixels `r`, rounded outwards.
    QRect FrameToBox(const TRect& r) const;
    // The frame pixels that paint-box pixels `r` show, rounded outwards.
    TRect BoxToFrame(const QRect& r) const;
};

}  // namespace Mivel
