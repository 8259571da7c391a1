/*
 * Converts between map and frame pixels and works out the views that zooming, panning or following
 * an area leads to. No state is kept: a view comes in and a new one goes out, its zoom and origin
 * brought within bounds by Clamped.
 */
#include "display/FrameView.h"

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

// How far the origin can go along one side: the map drawn whole at the
// view's scale, less the frame.
int OriginRoom(int mapSide, const TFrameView& view, int frameSide)
{
    // Never below 0, since std::clamp needs its upper bound no smaller than its lower.
    return std::max(0, static_cast<int>(std::ceil(mapSide * view.Scale())) - frameSide);
}

}  // namespace

TRect FrameArea(const TFrameView& view, const TRect& r)
{
    const TRect scaled = ScaledOutward(r, view.Scale());
    if (view.Origin.isNull() || scaled.IsEmpty())
        return scaled;
    return {scaled.Left - view.Origin.x(), scaled.Top - view.Origin.y(), scaled.Right - view.Origin.x(),
            scaled.Bottom - view.Origin.y()};
}

QPointF MapToFrame(const TFrameView& view, QPointF mapPoint)
{
    return mapPoint * view.Scale() - QPointF(view.Origin);
}

QPointF FrameToMap(const TFrameView& view, QPointF framePoint)
{
    return (framePoint + QPointF(view.Origin)) / view.Scale();
}

QSize FrameSize(const TFrameView& view, QSize mapSize)
{
    // FitScale, not Scale(), keeps the size the same at any zoom: a map 1001 wide at 0.5 gives a
    // frame of 501.
    const TRect fitted = ScaledOutward(Bounds(0, 0, mapSize.width(), mapSize.height()), view.FitScale);
    return {fitted.Width(), fitted.Height()};
}

TFrameView Clamped(TFrameView view, QSize mapSize)
{
    // Zoom comes first, because the room for the origin depends on it.
    view.Zoom = std::clamp(view.Zoom, 1.0, MaxZoom);
    const QSize frame = FrameSize(view, mapSize);
    view.Origin = QPoint(std::clamp(view.Origin.x(), 0, OriginRoom(mapSize.width(), view, frame.width())),
                         std::clamp(view.Origin.y(), 0, OriginRoom(mapSize.height(), view, frame.height())));
    return view;
}

TFrameView ZoomedAbout(const TFrameView& view, double zoom, QPointF at, QSize mapSize)
{
    const QPointF fixed = FrameToMap(view, at);
    TFrameView zoomed = view;
    zoomed.Zoom = std::clamp(zoom, 1.0, MaxZoom);
    // From zoom 1 to 2 about x 200, with FitScale 1 and origin 0, the origin becomes 400 - 200 =
    // 200, so map x 200 stays at frame x 200.
    const QPointF origin = fixed * zoomed.Scale() - at;
    zoomed.Origin = QPoint(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y())));
    return Clamped(zoomed, mapSize);
}

TFrameView Panned(const TFrameView& view, QPoint by, QSize mapSize)
{
    TFrameView panned = view;
    // Moving the map right shows what lies further left, hence the minus.
    panned.Origin -= by;
    return Clamped(panned, mapSize);
}

TFrameView KeptInView(const TFrameView& view, const TRect& area, double margin, QSize mapSize)
{
    const QSize frame = FrameSize(view, mapSize);
    const TRect shown = FrameArea(view, area);
    const int marginX = static_cast<int>(frame.width() * margin);
    const int marginY = static_cast<int>(frame.height() * margin);
    if (shown.IsEmpty() || (shown.Left >= marginX && shown.Top >= marginY && shown.Right <= frame.width() - marginX
                            && shown.Bottom <= frame.height() - marginY))
        return view;
    TFrameView centred = view;
    // In a frame 800 wide with margin 0.25, an area at 700 to 740 passes 600; the origin moves by
    // 320 and the area lands at 380 to 420.
    centred.Origin += QPoint((shown.Left + shown.Right - frame.width()) / 2, (shown.Top + shown.Bottom - frame.height()) / 2);
    return Clamped(centred, mapSize);
}

}  // namespace Mivel
