/*
 * Rescales and releases the shared frame; the derived model is told to redraw only when the
 * frame's scale really changed.
 */
#include "traffic/MapModel.h"

namespace Mivel {

void TMapModel::SetFrameScale(double scale, double screenScale)
{
    const double before = Drawn.FrameScale;
    ScaleFrame(Drawn, scale, screenScale);
    if (Drawn.FrameScale != before)
        FrameRescaled();
}

void TMapModel::ReleaseFrame()
{
    ReleaseBitmaps(Drawn);
}

void TMapModel::SavedAs(const QString&, const std::string&) {}

}  // namespace Mivel
