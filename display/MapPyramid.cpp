#include "display/MapPyramid.h"

#include "display/FramePixels.h"

#include <QRect>
#include <QRectF>

#include <cmath>

namespace Mivel {

TMapPyramid::TMapPyramid(const QImage& picture)
{
    if (!picture.isNull())
        Levels.push_back(picture.convertToFormat(QImage::Format_RGB32));
}

const QImage& TMapPyramid::Level(double scale)
{
    // Halving once more must leave the level finer than the view.
    while (Levels.back().width() > 1 && Levels.back().height() > 1
           && double(Levels.back().width() / 2) / Levels.front().width() >= scale) {
        const QImage& last = Levels.back();
        Levels.push_back(last.scaled(last.width() / 2, last.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32));
    }
    for (const QImage& level : Levels)
        if (double(level.width() / 2) / Levels.front().width() < scale)
            return level;
    return Levels.back();
}

QImage TMapPyramid::View(const TFrameView& view, QSize size)
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::white);
    if (Levels.empty())
        return frame;
    const double scale = view.Scale();
    const QImage& level = Level(scale);
    // Frame pixels per level pixel, across and down.
    const double across = scale * Levels.front().width() / level.width();
    const double down = scale * Levels.front().height() / level.height();
    // A pixel or two more each side, so that the smoothing finds the
    // neighbours of the pixels at the frame's edges.
    const QRectF shown(view.Origin.x() / across, view.Origin.y() / down, size.width() / across, size.height() / down);
    const QRect source = shown.adjusted(-2, -2, 2, 2).toAlignedRect() & level.rect();
    if (source.isEmpty())
        return frame;
    const QImage part =
        level.copy(source)
            .scaled(std::max(1, static_cast<int>(std::lround(source.width() * across))),
                    std::max(1, static_cast<int>(std::lround(source.height() * down))), Qt::IgnoreAspectRatio,
                    Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const QPoint at(static_cast<int>(std::lround(source.x() * across)) - view.Origin.x(),
                    static_cast<int>(std::lround(source.y() * down)) - view.Origin.y());
    CopyPixels(frame, at, part, ImageArea(part));
    return frame;
}

}  // namespace Mivel
