#pragma once

#include "display/LineMapLayout.h"
#include "display/MapFrame.h"
#include "display/Rect.h"
#include "line/LineFile.h"

#include <QImage>
#include <QPoint>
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

// What the editor last drew over a map frame: the lines as laid out and
// the handles. No train runs on that frame; its map is the picture without
// the lines, which are drawn at the frame's scale, as the running map draws
// them.
struct TEditMarks {
    TLineMapLayout Layout;
    TEditHandles Handles;
};

// A frame with no trains over `picture`, at scale 1, with nothing drawn on
// it yet.
TMapFrame StartEditFrame(const QImage& picture);

// Draws the lines and the handles over the whole frame, as after the frame
// was scaled or its map set. A frame without bitmaps draws nothing.
void DrawEditMarks(TMapFrame& frame, TEditMarks& marks, const TLineFile& file, const TEditHandles& handles);

// Brings the frame to `file` and `handles` by drawing again only where a
// path, a station, a name or a handle changed: the same pixels as drawing it
// all afresh. Gives the frame pixels drawn, as rectangles.
std::vector<TRect> UpdateEditMarks(TMapFrame& frame, TEditMarks& marks, const TLineFile& file,
                                   const TEditHandles& handles);

// The frame pixels of handle `k`'s square, in a frame whose corner shows
// frame pixel `origin`.
TRect HandleArea(const TEditHandles& handles, std::size_t k, double scale, QPoint origin = {});

}  // namespace Mivel
