#pragma once

#include "display/Rect.h"

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <array>
#include <unordered_map>

namespace Mivel {

// The dots of one scale, filled in any colour, each painted once for every
// quarter of a frame pixel its box may be offset by: finer steps would not
// show, and trains that can stand anywhere on a large map would otherwise
// each need a picture of their own.
class TDotSprites {
public:
    // Lays the dot whose box is `dot` (map pixels) on an opaque
    // (Format_RGB32) image at `scale`, cut to the box rounded outwards and to
    // the image; `origin` is the frame pixel the image's corner shows.
    void Draw(QImage& image, const TRect& dot, double scale, QRgb fill, QPoint origin = {});

private:
    static constexpr int Steps = 4;
    using TOffsets = std::array<QImage, Steps * Steps>;

    double Scale = 0;
    std::unordered_map<QRgb, TOffsets> ByFill;
};

}  // namespace Mivel
