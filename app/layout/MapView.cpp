/*
 * Converts points and rectangles between map, paint box and frame, scaling by the device pixel
 * ratio here and leaving zoom and origin to FrameToMap and MapToFrame.
 */
#include "app/layout/MapView.h"

#include <cmath>

namespace Mivel {

QPoint TMapView::MapPointAt(QPoint boxPoint) const
{
    const QPointF point = MapAt(boxPoint);
    // Floored, as a cast rounds towards zero: -0.5 must give -1, not the map's pixel 0.
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

QPointF TMapView::MapAt(QPointF boxPoint) const
{
    // Unzoomed, as the map was always pointed at.
    if (Zoom == 1 && Origin.isNull())
        return boxPoint / WindowScale;
    return FrameToMap(Frame(), boxPoint * DevicePixelRatio);
}

QPointF TMapView::BoxAt(QPointF mapPoint) const
{
    return MapToFrame(Frame(), mapPoint) / DevicePixelRatio;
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
