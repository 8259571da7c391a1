/*
 * Draws a trace in two steps: AddSegment raises the coverage, from 0 to 1, of the pixels near a
 * segment, and Paint blends one colour into the image through it. The segments of a trace are to
 * be added before it is painted, since overlaps are settled by the maximum in Coverage and not in
 * the image. Paint leaves Coverage as it is, so segments added afterwards join the earlier ones.
 */
#include "display/chart/TracePixels.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace Mivel {

TTracePixels::TTracePixels(QRect area, double width)
    : Area(area), HalfWidth(width / 2), Coverage(static_cast<std::size_t>(std::max(0, area.width() * area.height())))
{
}

void TTracePixels::AddSegment(QPointF from, QPointF to)
{
    const double reach = HalfWidth + 0.5;
    const int left = std::max(Area.left(), static_cast<int>(std::floor(std::min(from.x(), to.x()) - reach)));
    const int right = std::min(Area.right(), static_cast<int>(std::ceil(std::max(from.x(), to.x()) + reach)));
    const int top = std::max(Area.top(), static_cast<int>(std::floor(std::min(from.y(), to.y()) - reach)));
    const int bottom = std::min(Area.bottom(), static_cast<int>(std::ceil(std::max(from.y(), to.y()) + reach)));
    if (left > right || top > bottom)
        return;
    const double wayX = to.x() - from.x();
    const double wayY = to.y() - from.y();
    const double length = wayX * wayX + wayY * wayY;
    // A segment without length gets 0 here, which holds `along` at 0: distances are then taken
    // from the point itself, and a dot results.
    const double perLength = length > 0 ? 1 / length : 0;
    // Wholly covered within half a pixel less than the reach, not at all
    // beyond it; the square root only in between.
    const double outside = reach * reach;
    // At width 2 the reach is 1.5: a centre up to 0.5 away is covered wholly, one 1 away by half,
    // and one 1.5 away not at all.
    const double inside = reach > 1 ? (reach - 1) * (reach - 1) : 0;
    for (int y = top; y <= bottom; ++y) {
        // Shifted back by the area's left edge, so that the image's own x indexes the row.
        float* row = Coverage.data() + static_cast<std::size_t>(y - Area.top()) * Area.width() - Area.left();
        const double offY = y + 0.5 - from.y();
        for (int x = left; x <= right; ++x) {
            const double offX = x + 0.5 - from.x();
            const double along = std::clamp((offX * wayX + offY * wayY) * perLength, 0.0, 1.0);
            const double awayX = offX - along * wayX;
            const double awayY = offY - along * wayY;
            const double away = awayX * awayX + awayY * awayY;
            if (away >= outside)
                continue;
            const float covered = away <= inside ? 1.0f : static_cast<float>(reach - std::sqrt(away));
            row[x] = std::max(row[x], covered);
        }
    }
}

// The area must lie within the image, as nothing is clipped here. The colour's own alpha is not
// used.
void TTracePixels::Paint(QImage& image, QColor colour) const
{
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    // Adding 127 rounds to the nearest: white over black at alpha 128 gives (32640 + 127) / 255 =
    // 128.
    const auto blend = [](int under, int over, int alpha) { return (under * (255 - alpha) + over * alpha + 127) / 255; };
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        const float* row = Coverage.data() + static_cast<std::size_t>(y - Area.top()) * Area.width();
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const int alpha = static_cast<int>(row[x - Area.left()] * 255 + 0.5f);
            if (alpha == 0)
                continue;
            const QRgb under = pixels[x];
            pixels[x] = qRgb(blend(qRed(under), red, alpha), blend(qGreen(under), green, alpha),
                             blend(qBlue(under), blue, alpha));
        }
    }
}

}  // namespace Mivel
