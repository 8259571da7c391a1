#pragma once

#include "display/Rect.h"

#include <QImage>
#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Mivel {

// A train's dot, a black ring round its fill, as the painter draws it at one
// place and scale, kept so that drawing it again costs a few operations
// a pixel instead of a painting. At scale 1 the ring is one crisp pixel wide;
// at other scales the dot is a black disc filling its box and the fill's disc
// inside it, smoothed, clipped to the box rounded outwards. The picture
// holds, for each pixel of that box, how much black the ring lays on it, then
// how much of the fill the centre lays over that (0 leaves the pixel, 255
// covers it).
struct TDotPicture {
    struct TCover {
        std::uint8_t Black = 0;
        std::uint8_t Fill = 0;
    };
    TRect Box;                   // frame pixels, row by row below
    std::vector<TCover> Covers;
};

// The dot whose box is `dot` (map pixels), drawn in frame pixels at `scale`.
TDotPicture PaintedDot(const TRect& dot, double scale);

// Lays the picture on an opaque (Format_RGB32) image with its centre in
// `fill`, pixel for pixel as the painter draws the dot there, clipped to the
// image, whose corner shows frame pixel `origin`.
void DrawDotPicture(QImage& image, const TDotPicture& picture, QRgb fill, QPoint origin = {});

// The pictures of the places the dots have been drawn at, at one scale.
// A train passes the same places again and again, so each is painted once.
class TDotPictures {
public:
    const TDotPicture& At(const TRect& dot, double scale);

private:
    struct THash {
        std::size_t operator()(const TRect& r) const;
    };

    double Scale = 0;
    std::unordered_map<TRect, TDotPicture, THash> Pictures;  // by the dot's box in map pixels
};

}  // namespace Mivel
