#pragma once

#include "display/Rect.h"

#include <QImage>
#include <QPointF>
#include <QRgb>

#include <array>
#include <unordered_map>

namespace Mivel {

// A line file's dots at one pixel ratio (see RenderDotSprite), filled in any
// colour, each painted once for every quarter of a frame pixel its box may be
// offset by: finer steps would not show, and trains that can stand anywhere
// on a large map would otherwise each need a picture of their own.
class TDotSprites {
public:
    // Lays the dot whose box's top-left corner is `corner` (frame pixels) on
    // an opaque (Format_RGB32) image, cut to `clip` and to the image.
    void Draw(QImage& image, QPointF corner, double pixelRatio, QRgb fill, const TRect& clip);

private:
    static constexpr int Steps = 4;
    using TOffsets = std::array<QImage, Steps * Steps>;

    double PixelRatio = 0;
    std::unordered_map<QRgb, TOffsets> ByFill;
};

}  // namespace Mivel
