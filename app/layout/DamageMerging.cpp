#include "app/layout/DamageMerging.h"

#include <QRect>

namespace Mivel {

namespace {

// What one more rectangle in a repaint costs, counted in pixels copied:
// about a microsecond, against half a nanosecond a pixel.
constexpr qint64 RectangleCost = 2048;

qint64 Area(const QRect& r)
{
    return qint64(r.width()) * r.height();
}

// Overlapping rectangles merge the more readily, their overlap counting twice.
bool WorthMerging(const QRect& a, const QRect& b)
{
    return Area(a.united(b)) - Area(a) - Area(b) <= RectangleCost;
}

}  // namespace

QRegion MergeDamage(const std::vector<QRect>& damage)
{
    // Where the rectangles would cost more than all they span, as thousands
    // of trains' do, all they span is repainted, and no time goes into
    // merging them.
    QRect bounds;
    for (const QRect& r : damage)
        bounds |= r;
    if ((qint64(damage.size()) - 1) * RectangleCost >= Area(bounds))
        return bounds;
    // Each rectangle swallows every merged one worth joining; a grown one
    // may reach rectangles it could not before, so the scan starts over.
    std::vector<QRect> merged;
    for (const QRect& r : damage) {
        QRect grown = r;
        for (std::size_t i = 0; i < merged.size();) {
            if (WorthMerging(grown, merged[i])) {
                grown |= merged[i];
                merged[i] = merged.back();
                merged.pop_back();
                i = 0;
            } else {
                ++i;
            }
        }
        merged.push_back(grown);
    }
    QRegion region;
    for (const QRect& r : merged)
        region += r;
    return region;
}

QRegion MergeDamage(const std::vector<QRegion>& damage)
{
    std::vector<QRect> rectangles;
    for (const QRegion& part : damage)
        rectangles.insert(rectangles.end(), part.begin(), part.end());
    return MergeDamage(rectangles);
}

}  // namespace Mivel
