#pragma once

#include "display/LineMapLayout.h"
#include "display/Rect.h"
#include "line/LineFile.h"

#include <QImage>
#include <QRgb>

#include <vector>

namespace Mivel {

// The selected line's vertices as the editor marks them: a square handle on
// each, Side frame pixels wide within a Border of dark outline, whatever the
// frame's scale, so that they keep one size on screen. The selected vertex's
// handle is larger and filled with the selection's colour.
struct TEditHandles {
    std::vector<TMapPoint> Vertices;
    int Selected = -1;  // none
    int Side = 7;
    int Border = 1;
    friend bool operator==(const TEditHandles&, const TEditHandles&) = default;
};

// The map being edited: its picture with every line drawn as the running
// map draws it, at FrameScale frame pixels per map pixel, and the handles
// over it. No train runs on it.
struct TEditFrame {
    QImage Picture;      // the map's picture, without the lines
    QImage ScaledMap;    // Picture resampled to FrameScale
    QImage FrameBitmap;  // ScaledMap with the lines and the handles
    double FrameScale = 1;
    TLineMapLayout Layout;  // as drawn
    TEditHandles Handles;   // as drawn
};

// A frame over `picture` at `scale` (> 0), drawn whole.
TEditFrame StartEditFrame(const QImage& picture, double scale, const TLineFile& file, const TEditHandles& handles);

// Draws the frame afresh at `scale`; the same scale again does nothing.
void SetEditFrameScale(TEditFrame& frame, double scale, const TLineFile& file, const TEditHandles& handles);

// Brings the frame to `file` and `handles` by drawing again only where a
// path, a station, a name or a handle changed: the same pixels as drawing it
// all afresh. Gives the frame pixels drawn, as rectangles.
std::vector<TRect> UpdateEditFrame(TEditFrame& frame, const TLineFile& file, const TEditHandles& handles);

// The frame pixels of handle `k`'s square.
TRect HandleArea(const TEditHandles& handles, std::size_t k, double scale);

}  // namespace Mivel
