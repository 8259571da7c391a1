/*
 * Copies rectangles between images row by row and resizes the map for a frame. Copying assumes
 * four bytes a pixel in both images, and RestoreFromMap uses one area for both, so its map must
 * already be at the frame's scale.
 */
#include "display/FramePixels.h"

#include <cstddef>
#include <cstring>

namespace Mivel {

TRect ImageArea(const QImage& image)
{
    return Bounds(0, 0, image.width(), image.height());
}

void CopyPixels(QImage& to, QPoint at, const QImage& from, const TRect& area)
{
    const TRect source = IntersectRect(area, ImageArea(from));
    // Where the source was cut on the left or top, the target moves by the same amount, so the
    // remaining pixels keep their places.
    const TRect target =
        IntersectRect(Bounds(at.x() + source.Left - area.Left, at.y() + source.Top - area.Top, source.Width(),
                             source.Height()),
                      ImageArea(to));
    if (target.IsEmpty())
        return;
    const qsizetype toStride = to.bytesPerLine();
    const qsizetype fromStride = from.bytesPerLine();
    uchar* toRow = to.bits() + target.Top * toStride + std::size_t(target.Left) * 4;
    const uchar* fromRow = from.constBits() + (target.Top - at.y() + area.Top) * fromStride
                           + std::size_t(target.Left - at.x() + area.Left) * 4;
    for (int y = target.Top; y < target.Bottom; ++y, toRow += toStride, fromRow += fromStride)
        std::memcpy(toRow, fromRow, std::size_t(target.Width()) * 4);
}

void RestoreFromMap(QImage& frame, const QImage& map, const TRect& area)
{
    CopyPixels(frame, {area.Left, area.Top}, map, area);
}

QImage Resampled(const QImage& map, double scale)
{
    if (scale == 1)
        return map;
    // A partly covered last pixel is kept: 101 pixels at 0.5 become 51.
    const TRect area = ScaledOutward(ImageArea(map), scale);
    return map.scaled(area.Width(), area.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace Mivel
