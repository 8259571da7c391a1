#include "display/DotSprites.h"

#include "display/FramePixels.h"
#include "display/TrainMarks.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

// A premultiplied pixel over an opaque one.
QRgb PixelOver(QRgb source, QRgb target)
{
    const int alpha = qAlpha(source);
    if (alpha == 255)
        return source;
    if (alpha == 0)
        return target;
    const int rest = 255 - alpha;
    // The source is already multiplied by its alpha, so only the target is weighted; 127 rounds to
    // nearest. White at alpha 128 over 100 gives 128 + 50 = 178.
    const auto mix = [rest](int s, int t) { return s + (t * rest + 127) / 255; };
    return qRgb(mix(qRed(source), qRed(target)), mix(qGreen(source), qGreen(target)),
                mix(qBlue(source), qBlue(target)));
}

// `sprite` over the image with its top-left corner at (left, top), cut to `clip`.
void BlendSprite(QImage& to, const QImage& sprite, int left, int top, const TRect& clip)
{
    const TRect area = IntersectRect(Bounds(left, top, sprite.width(), sprite.height()), clip);
    if (area.IsEmpty())
        return;
    // Rows are stepped through by hand: a dot is a few pixels, and fetching
    // each row from the image costs more than blending it.
    const qsizetype toStride = to.bytesPerLine();
    const qsizetype fromStride = sprite.bytesPerLine();
    uchar* toRow = to.bits() + area.Top * toStride;
    const uchar* fromRow = sprite.constBits() + (area.Top - top) * fromStride;
    for (int y = area.Top; y < area.Bottom; ++y, toRow += toStride, fromRow += fromStride) {
        auto* target = reinterpret_cast<QRgb*>(toRow);
        const auto* source = reinterpret_cast<const QRgb*>(fromRow);
        for (int x = area.Left; x < area.Right; ++x)
            target[x] = PixelOver(source[x - left], target[x]);
    }
}

}  // namespace

void TDotSprites::Draw(QImage& image, QPointF corner, double pixelRatio, QRgb fill, const TRect& clip)
{
    if (pixelRatio != PixelRatio) {
        ByFill.clear();
        PixelRatio = pixelRatio;
    }
    const int column = static_cast<int>(std::floor(corner.x()));
    const int row = static_cast<int>(std::floor(corner.y()));
    const int stepX = std::min(static_cast<int>((corner.x() - column) * Steps), Steps - 1);
    const int stepY = std::min(static_cast<int>((corner.y() - row) * Steps), Steps - 1);
    QImage& sprite = ByFill[fill][static_cast<std::size_t>(stepX * Steps + stepY)];
    if (sprite.isNull())
        sprite = RenderDotSprite(QColor::fromRgb(fill), pixelRatio,
                                 QPointF(static_cast<double>(stepX) / Steps, static_cast<double>(stepY) / Steps));
    BlendSprite(image, sprite, column, row, IntersectRect(clip, ImageArea(image)));
}

}  // namespace Mivel
