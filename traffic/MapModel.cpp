#include "traffic/MapModel.h"

namespace Mivel {

void TMapModel::SetFrameScale(double scale)
{
    SetFrameView({scale, 1, {}});
}

void TMapModel::SetFrameView(const TFrameView& view)
{
    const TFrameView before = Drawn.View;
    ViewFrame(Drawn, view);
    if (Drawn.View != before)
        FrameRescaled();
}

void TMapModel::ReleaseFrame()
{
    ReleaseBitmaps(Drawn);
}

void TMapModel::SavedAs(const QString&, const std::string&) {}

}  // namespace Mivel
