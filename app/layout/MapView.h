#pragma once

#include "display/Rect.h"

#include <QPoint>
#include <QRect>

namespace Mivel {

// How the map is shown: map pixels to the paint box's own pixels (the
// window's scale), and those to the screen's device pixels, in which the
// frame is drawn. Both are 1 at the design size on an ordinary screen.
struct TMapView {
    double WindowScale = 1;       // paint-box pixels per map pixel
    double DevicePixelRatio = 1;  // device pixels per paint-box pixel

    double FrameScale() const { return WindowScale * DevicePixelRatio; }

    // The map pixel under a point of the paint box.
    QPoint MapPointAt(QPoint boxPoint) const;
    // The paint-box pixels that show frame pixels `r`, rounded outwards.
    QRect FrameToBox(const TRect& r) const;
    // The frame pixels that paint-box pixels `r` show, rounded outwards.
    TRect BoxToFrame(const QRect& r) const;
};

}  // namespace Mivel
