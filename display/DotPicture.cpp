#include "display/DotPicture.h"

#include "display/FramePixels.h"

#include <QPainter>

#include <cstddef>
#include <functional>

namespace Mivel {

namespace {

// Past this many places, a train is not going round a line: start afresh.
constexpr std::size_t MaxPictures = 8192;

constexpr QRgb Black = 0xff000000;

// Each channel times a / 255, rounded as the raster engine rounds it.
constexpr QRgb Scaled(QRgb x, unsigned a)
{
    QRgb t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// An opaque colour laid over `cover` 255ths of a pixel, as the raster engine
// fills a shape's edge: the colour's share plus what is left of the pixel.
constexpr QRgb Covered(QRgb pixel, QRgb colour, unsigned cover)
{
    return cover == 255 ? colour : Scaled(colour, cover) + Scaled(pixel, 255 - cover);
}

// What `paint` draws in frame pixels within `box`, on a transparent image of
// the box: its alpha is each pixel's coverage. Painting with the box's
// corner moved to the origin gives the same pixels as painting in place:
// the shapes are laid out in frame pixels first, and only then moved by
// whole pixels.
template <typename Paint>
QImage PaintedOnClear(const TRect& box, Paint&& paint)
{
    QImage image(box.Width(), box.Height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-box.Left, -box.Top);
    paint(painter);
    return image;
}

// One of the smoothed discs of a scaled dot, `inset` map pixels inside its box.
void PaintDisc(QPainter& painter, const TRect& dot, double scale, int inset, Qt::GlobalColor colour)
{
    const TRect box = ScaledOutward(dot, scale);
    painter.setClipRect(box.Left, box.Top, box.Width(), box.Height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF((dot.Left + inset) * scale, (dot.Top + inset) * scale,
                               (dot.Width() - 2 * inset) * scale, (dot.Height() - 2 * inset) * scale));
}

}  // namespace

TDotPicture PaintedDot(const TRect& dot, double scale)
{
    const TRect box = ScaledOutward(dot, scale);
    TDotPicture picture{box, std::vector<TDotPicture::TCover>(std::size_t(box.Width()) * box.Height())};
    if (scale == 1) {
        // A one-pixel pen covers one pixel beyond the rectangle it outlines,
        // so the outlined rectangle is one pixel smaller than the dot's box.
        // Every pixel is either the pen's, the brush's or left alone.
        const QImage drawn = PaintedOnClear(box, [&](QPainter& painter) {
            painter.setPen(Qt::black);
            painter.setBrush(Qt::white);
            painter.drawEllipse(QRect(dot.Left, dot.Top, dot.Width() - 1, dot.Height() - 1));
        });
        for (int y = 0; y < box.Height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            for (int x = 0; x < box.Width(); ++x) {
                if (qAlpha(row[x]) != 0)
                    (row[x] == Black ? picture.Covers[y * box.Width() + x].Black
                                     : picture.Covers[y * box.Width() + x].Fill) = 255;
            }
        }
        return picture;
    }
    // The ring is a black disc filling the box with a white one inside: filling
    // two discs costs a fraction of stroking one.
    const QImage black = PaintedOnClear(box, [&](QPainter& painter) { PaintDisc(painter, dot, scale, 0, Qt::black); });
    const QImage white = PaintedOnClear(box, [&](QPainter& painter) { PaintDisc(painter, dot, scale, 1, Qt::white); });
    for (int y = 0; y < box.Height(); ++y) {
        const auto* blackRow = reinterpret_cast<const QRgb*>(black.constScanLine(y));
        const auto* whiteRow = reinterpret_cast<const QRgb*>(white.constScanLine(y));
        for (int x = 0; x < box.Width(); ++x)
            picture.Covers[y * box.Width() + x] = {static_cast<std::uint8_t>(qAlpha(blackRow[x])),
                                                   static_cast<std::uint8_t>(qAlpha(whiteRow[x]))};
    }
    return picture;
}

void DrawDotPicture(QImage& image, const TDotPicture& picture, QRgb fill, QPoint origin)
{
    const TRect box = Bounds(picture.Box.Left - origin.x(), picture.Box.Top - origin.y(), picture.Box.Width(),
                             picture.Box.Height());
    const TRect inside = IntersectRect(box, ImageArea(image));
    if (inside.IsEmpty())
        return;
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits();
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(bits + y * stride) + inside.Left;
        const TDotPicture::TCover* cover =
            picture.Covers.data() + std::size_t(y - box.Top) * box.Width() + (inside.Left - box.Left);
        for (int x = inside.Left; x < inside.Right; ++x, ++pixel, ++cover) {
            if (cover->Black)
                *pixel = Covered(*pixel, Black, cover->Black);
            if (cover->Fill)
                *pixel = Covered(*pixel, fill, cover->Fill);
        }
    }
}

const TDotPicture& TDotPictures::At(const TRect& dot, double scale)
{
    if (scale != Scale || Pictures.size() >= MaxPictures) {
        Pictures.clear();
        Scale = scale;
    }
    auto found = Pictures.find(dot);
    if (found == Pictures.end())
        found = Pictures.emplace(dot, PaintedDot(dot, scale)).first;
    return found->second;
}

std::size_t TDotPictures::THash::operator()(const TRect& r) const
{
    // Dots are a few pixels wide at places a few hundred apart.
    return std::hash<std::uint64_t>{}(std::uint64_t(std::uint32_t(r.Left)) << 32 ^ std::uint32_t(r.Top)
                                      ^ std::uint64_t(std::uint32_t(r.Width())) << 48
                                      ^ std::uint64_t(std::uint32_t(r.Height())) << 16);
}

}  // namespace Mivel
