/*
 * Keeps an editor's lines and vertex handles drawn over a map frame, either by painting it whole
 * or by repainting only what differs. TEditMarks carries the state between calls: it has to match
 * what the frame shows, as the partial update compares it with the new layout and handles to find
 * its rectangles. Both ways end in Redraw, which puts the map back, then paints lines, then
 * handles. The comparison takes no account of a changed view, so after a new scale or origin
 * DrawEditMarks has to run first.
 */
#include "display/EditFrame.h"

#include "display/FramePixels.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

constexpr QRgb HandleOutline = 0xff202020;
constexpr QRgb HandleFill = 0xffffffff;
constexpr QRgb SelectedFill = 0xff1e78ff;

// Works in frame pixels, so the painter must carry no transform. A handle reaching `area` is
// painted even if unchanged, because restoring the map wiped its pixels too.
void PaintHandles(QPainter& painter, const TEditHandles& handles, const TFrameView& view, const TRect& area)
{
    for (std::size_t k = 0; k < handles.Vertices.size(); ++k) {
        const TRect square = HandleArea(handles, k, view.Scale(), view.Origin);
        if (IntersectRect(square, area).IsEmpty())
            continue;
        const QRect outer(square.Left, square.Top, square.Width(), square.Height());
        painter.fillRect(outer, QColor::fromRgb(HandleOutline));
        const int border = handles.Border;
        // The fill leaves a rim `border` wide: a selected square of 9 pixels with border 1 keeps a
        // middle of 7.
        painter.fillRect(outer.adjusted(border, border, -border, -border),
                         QColor::fromRgb(static_cast<int>(k) == handles.Selected ? SelectedFill : HandleFill));
    }
}

// Draws the frame again from the map up in `areas`, with one painter
// clipped to them all, so that each part is painted once.
void Redraw(TMapFrame& frame, const TEditMarks& marks, const std::vector<TRect>& areas)
{
    if (areas.empty() || frame.FrameBitmap.isNull())
        return;
    QRegion clip;
    TRect bounds;
    std::vector<QRectF> onMap;
    const TFrameView& view = frame.View;
    const double scale = view.Scale();
    // All areas are restored before any painting starts: they may overlap, and restoring one later
    // would wipe marks already painted in another.
    for (const TRect& area : areas) {
        RestoreFromMap(frame.FrameBitmap, frame.ScaledMap, area);
        clip += QRect(area.Left, area.Top, area.Width(), area.Height());
        bounds = UnionRect(bounds, area);
        onMap.emplace_back(FrameToMap(view, QPointF(area.Left, area.Top)), QSizeF(area.Width() / scale, area.Height() / scale));
    }
    QPainter painter(&frame.FrameBitmap);
    // Set before the transform, so that the region is read as frame pixels.
    painter.setClipRegion(clip);
    painter.translate(-view.Origin);
    painter.scale(scale, scale);
    PaintLineMap(painter, marks.Layout, onMap);
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintHandles(painter, marks.Handles, view, bounds);
}

// The frame pixels a part in map pixels touches.
TRect PartArea(const QRectF& onMap, const TFrameView& view)
{
    const double scale = view.Scale();
    const QPoint origin = view.Origin;
    // Map x from 10.4 to 20.2 at scale 1.5 is 15.6 to 30.3, rounded out to 15 and 31, then widened
    // to 14 and 32, less the origin.
    return {static_cast<int>(std::floor(onMap.left() * scale)) - 1 - origin.x(),
            static_cast<int>(std::floor(onMap.top() * scale)) - 1 - origin.y(),
            static_cast<int>(std::ceil(onMap.right() * scale)) + 1 - origin.x(),
            static_cast<int>(std::ceil(onMap.bottom() * scale)) + 1 - origin.y()};
}

long long Area(const TRect& r)
{
    return static_cast<long long>(r.Width()) * r.Height();
}

// Two rectangles that overlap are drawn as one where that draws no more
// pixels than the two; a long segment's neighbours along a corner stay
// apart, or their union would cover the corner's whole box.
bool WorthMerging(const TRect& a, const TRect& b)
{
    // Two 10 by 10 squares set 5 apart sideways join (150 pixels against 200); set 5 apart both
    // ways they stay two (225 against 200).
    return !IntersectRect(a, b).IsEmpty() && Area(UnionRect(a, b)) <= Area(a) + Area(b);
}

// The pieces of a segment come one after another: each joins the one before
// where that is worth it.
std::vector<TRect> Merged(const std::vector<TRect>& rects)
{
    std::vector<TRect> merged;
    for (const TRect& rect : rects) {
        if (!merged.empty() && WorthMerging(merged.back(), rect))
            merged.back() = UnionRect(merged.back(), rect);
        else
            merged.push_back(rect);
    }
    return merged;
}

void AddHandleChanges(const TEditHandles& before, const TEditHandles& after, const TFrameView& view,
                      std::vector<TRect>& rects)
{
    if (before.Side != after.Side || before.Border != after.Border) {
        for (std::size_t k = 0; k < before.Vertices.size(); ++k)
            rects.push_back(HandleArea(before, k, view.Scale(), view.Origin));
        for (std::size_t k = 0; k < after.Vertices.size(); ++k)
            rects.push_back(HandleArea(after, k, view.Scale(), view.Origin));
        return;
    }
    const std::size_t count = std::max(before.Vertices.size(), after.Vertices.size());
    for (std::size_t k = 0; k < count; ++k) {
        const bool inBefore = k < before.Vertices.size();
        const bool inAfter = k < after.Vertices.size();
        const bool same = inBefore && inAfter && before.Vertices[k] == after.Vertices[k]
                       && (static_cast<int>(k) == before.Selected) == (static_cast<int>(k) == after.Selected);
        if (same)
            continue;
        // The old square is needed to erase, the new one to paint: a handle losing the selection
        // shrinks from 9 pixels to 7, and its outer rim would otherwise stay.
        if (inBefore)
            rects.push_back(HandleArea(before, k, view.Scale(), view.Origin));
        if (inAfter)
            rects.push_back(HandleArea(after, k, view.Scale(), view.Origin));
    }
}

}  // namespace

TRect HandleArea(const TEditHandles& handles, std::size_t k, double scale, QPoint origin)
{
    // With the default sizes at scale 1, a vertex at x 100 gives 97 to 104, right edge excluded,
    // or 96 to 105 when selected: both centre on pixel 100.
    const int side = static_cast<int>(k) == handles.Selected ? handles.Side + 2 * handles.Border : handles.Side;
    const TMapPoint& vertex = handles.Vertices[k];
    const int left = static_cast<int>(std::lround(vertex.X * scale)) - side / 2 - origin.x();
    const int top = static_cast<int>(std::lround(vertex.Y * scale)) - side / 2 - origin.y();
    return Bounds(left, top, side, side);
}

TMapFrame StartEditFrame(const QImage& picture)
{
    TMapFrame frame = StartMapFrame({}, {});
    SetMap(frame, picture);
    return frame;
}

void DrawEditMarks(TMapFrame& frame, TEditMarks& marks, const TLineFile& file, const TEditHandles& handles)
{
    marks.Layout = LayOutLineMap(file, frame.MapBitmap.size());
    marks.Handles = handles;
    if (!frame.FrameBitmap.isNull())
        Redraw(frame, marks, {ImageArea(frame.FrameBitmap)});
}

std::vector<TRect> UpdateEditMarks(TMapFrame& frame, TEditMarks& marks, const TLineFile& file,
                                   const TEditHandles& handles)
{
    TLineMapLayout layout = LayOutLineMap(file, frame.MapBitmap.size());
    std::vector<TRect> rects;
    for (const QRectF& onMap : ChangedAreas(marks.Layout, layout))
        rects.push_back(PartArea(onMap, frame.View));
    AddHandleChanges(marks.Handles, handles, frame.View, rects);
    // The old layout and handles are replaced only here, after both comparisons have read them.
    marks.Layout = std::move(layout);
    marks.Handles = handles;

    const TRect inside = ImageArea(frame.FrameBitmap);
    for (TRect& rect : rects)
        rect = IntersectRect(rect, inside);
    std::erase_if(rects, [](const TRect& rect) { return rect.IsEmpty(); });
    rects = Merged(rects);
    Redraw(frame, marks, rects);
    return rects;
}

}  // namespace Mivel
