#include "app/editor/EditCanvas.h"

#include "app/editor/EditDocument.h"
#include "app/layout/MapView.h"
#include "display/FramePixels.h"

#include <algorithm>
#include <cmath>

namespace Mivel {

TEditCanvas::TEditCanvas(const TEditDocument& document, const TMapView& view) : Document(document), View(view)
{
    // Drawn once the window gives the scale it shows the map at.
    Drawn.Picture = document.Picture().convertToFormat(QImage::Format_RGB32);
    Drawn.FrameScale = 0;
}

TEditHandles TEditCanvas::Handles() const
{
    const TEditSelection selection = Document.Selection();
    TEditHandles handles;
    handles.Vertices = Document.File().Lines[static_cast<std::size_t>(selection.Line)].Vertices;
    handles.Selected = selection.Vertex;
    // An odd number of device pixels centres a handle on its vertex.
    handles.Side = static_cast<int>(std::lround(HandleSide * View.DevicePixelRatio)) | 1;
    handles.Border = std::max(1, static_cast<int>(std::lround(View.DevicePixelRatio)));
    return handles;
}

void TEditCanvas::SetScale(double scale)
{
    SetEditFrameScale(Drawn, scale, Document.File(), Handles());
}

std::vector<TRect> TEditCanvas::Update()
{
    if (Drawn.FrameScale == 0) {
        SetScale(View.FrameScale());
        return {ImageArea(Drawn.FrameBitmap)};
    }
    return UpdateEditFrame(Drawn, Document.File(), Handles());
}

}  // namespace Mivel
