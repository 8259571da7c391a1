#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

namespace Mivel {

// A plain, light map picture for lines placed by their real places: nothing
// but a pale ground, a scale bar in its bottom-left corner and a north
// arrow in its top-right corner, both sized to the picture. A line file
// draws its lines and stations on it. `metresPerPixel` is the ground a
// pixel spans; north is up.
QImage DrawScaleMapPicture(QSize size, double metresPerPixel);

// Its scale bar and north arrow, over a picture being painted, their sizes
// in `unit`s of a pixel of a map 1,600 pixels wide.
void DrawScaleMarks(QPainter& painter, QSize size, double metresPerPixel, double unit);

}  // namespace Mivel
