#include "display/SelectionRing.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace Mivel {

namespace {

constexpr int RingGap = 1;
constexpr int RingWidth = 2;
constexpr int RingMargin = RingGap + RingWidth;

// Magenta is nowhere on the map: not in its red line, orange ring road, blue
// water, green parks or grey and beige streets, and it is far from the dot's
// black and white.
const QColor RingColor(255, 0, 255);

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
    const TRect frameBox = ScaledOutward(box, scale);
    // The pen is centred on its line: half a width inside the box's edge,
    // the ring's outer edge meets the box.
    const double inset = RingWidth / 2.0;
    painter.save();
    painter.setClipRect(frameBox.Left, frameBox.Top, frameBox.Width(), frameBox.Height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(RingColor, RingWidth * scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF((box.Left + inset) * scale, (box.Top + inset) * scale,
                               (box.Width() - 2 * inset) * scale, (box.Height() - 2 * inset) * scale));
    painter.restore();
}

}  // namespace Mivel
