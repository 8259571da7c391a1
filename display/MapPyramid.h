#pragma once

#include "display/FrameView.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace Mivel {

// A map picture to show zoomed in: the part a view shows is resampled from
// the smallest of the picture's halvings still as fine as the view, so that
// it costs about the frame's pixels, however large the picture.
class TMapPyramid {
public:
    TMapPyramid() = default;
    explicit TMapPyramid(const QImage& picture);


    // What a frame of `size` shows of the picture at `view`, smoothly
    // resampled to within half a frame pixel; Format_RGB32. The halvings are
    // made as the views first need them.
    QImage View(const TFrameView& view, QSize size);

private:
    const QImage& Level(double scale);

    std::vector<QImage> Levels;  // the picture, then each half the one before
};

}  // namespace Mivel
