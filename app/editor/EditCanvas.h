#pragma once

#include "display/EditFrame.h"
#include "display/Rect.h"

#include <QImage>

#include <vector>

namespace Mivel {

class TEditDocument;
struct TMapView;

// The map being edited as the window shows it: the document's lines over
// its picture at the view's scale, and the selected line's handles, a fixed
// size on screen.
class TEditCanvas {
public:
    TEditCanvas(const TEditDocument& document, const TMapView& view);

    // Null until a scale is set.
    const QImage& Frame() const { return Drawn.FrameBitmap; }
    // Draws it afresh at `scale` frame pixels per map pixel.
    void SetScale(double scale);
    // Brings it up to the document, drawing only what changed; the frame
    // pixels drawn.
    std::vector<TRect> Update();

    // A handle's side and how near the pointer must come to it or to a
    // line, in the map box's own pixels.
    static constexpr int HandleSide = 7;
    static constexpr int Reach = 5;

private:
    TEditHandles Handles() const;

    const TEditDocument& Document;
    const TMapView& View;
    TEditFrame Drawn;
};

}  // namespace Mivel
