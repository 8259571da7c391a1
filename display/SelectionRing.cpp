#include "display/SelectionRing.h"

#include "display/TrainMarks.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <cmath>

namespace Mivel {

namespace {

constexpr int RingGap = 1;
constexpr int RingWidth = 2;
constexpr int RingMargin = RingGap + RingWidth;

// Magenta is nowhere on the map: not in its red line, orange ring road, blue
// water, green parks or grey and beige streets, and it is far from the dot's
// black and white.
const QColor RingColor(255, 0, 255);

// Draws the ring along `line`, the middle of its width, clipped to `clip`.
void DrawRing(QPainter& painter, const QRectF& line, double width, const TRect& clip)
{
    painter.save();
    painter.setClipRect(clip.Left, clip.Top, clip.Width(), clip.Height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(RingColor, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(line);
    painter.restore();
}

// A line file's ring in frame pixels of the map drawn whole: RingGap clear
// of the dot and RingWidth wide, in screen pixels.
QRectF ScreenRingOuter(QPoint centre, const TFrameView& view)
{
    const double radius = (ScreenDotSize / 2 + RingMargin) * view.PixelRatio;
    const QPointF middle = QPointF(centre) * view.Scale();
    return {middle.x() - radius, middle.y() - radius, 2 * radius, 2 * radius};
}

TRect Touched(const QRectF& r)
{
    return {static_cast<int>(std::floor(r.left())), static_cast<int>(std::floor(r.top())),
            static_cast<int>(std::ceil(r.right())), static_cast<int>(std::ceil(r.bottom()))};
}

}  // namespace

QColor SelectionRingColour()
{
    return RingColor;
}

TRect SelectionRingBox(const TRect& dotRect)
{
    return {dotRect.Left - RingMargin, dotRect.Top - RingMargin, dotRect.Right + RingMargin,
            dotRect.Bottom + RingMargin};
}

void DrawSelectionRing(QPainter& painter, const TRect& dotRect, double scale)
{
    const TRect box = SelectionRingBox(dotRect);
    // The pen is centred on its line: half a width inside the box's edge,
    // the ring's outer edge meets the box.
    const double inset = RingWidth / 2.0;
    DrawRing(painter,
             QRectF((box.Left + inset) * scale, (box.Top + inset) * scale, (box.Width() - 2 * inset) * scale,
                    (box.Height() - 2 * inset) * scale),
             RingWidth * scale, ScaledOutward(box, scale));
}

TRect SelectionRingArea(const TRingedDot& dot, const TFrameView& view)
{
    if (!dot.ScreenCentre)
        return SelectionRingBox(dot.Dot);
    return ScaledOutward(Touched(ScreenRingOuter(*dot.ScreenCentre, view)), 1 / view.Scale());
}

void DrawSelectionRing(QPainter& painter, const TRingedDot& dot, const TFrameView& view)
{
    if (!dot.ScreenCentre) {
        DrawSelectionRing(painter, dot.Dot, view.Scale());
        return;
    }
    const QRectF outer = ScreenRingOuter(*dot.ScreenCentre, view);
    const double width = RingWidth * view.PixelRatio;
    const double inset = width / 2;
    DrawRing(painter, outer.adjusted(inset, inset, -inset, -inset), width, Touched(outer));
}

}  // namespace Mivel
