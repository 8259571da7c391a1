/*
 * Converts between map, paint-box and frame pixels.
 */
#include "app/layout/MapView.h"

#include <cmath>

namespace Mivel {

QPoint TMapView::MapPointAt(QPoint boxPoint) const
{
    // Floored, since a cast alone rounds towards 0: at scale 2, box x -1 gives map x -1, not 0.
    return {static_cast<int>(std::floor(boxPoint.x() / WindowScale)),
            static_cast<int>(std::floor(boxPoint.y() / WindowScale))};
}

QRect TMapView::FrameToBox(const TRect& r) const
{
    const TRect box = ScaledOutward(r, 1 / DevicePixelRatio);
    return {box.Left, box.Top, box.Width(), box.Height()};
}

TRect TMapView::BoxToFrame(const QRect& r) const
{
    return ScaledOutward(Bounds(r.x(), r.y(), r.width(), r.height()), DevicePixelRatio);
}

}  // namespace Mivel
