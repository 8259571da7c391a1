#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>

#include <vector>

class QImage;

namespace Mivel {

// Traces drawn straight into an image's pixels, for a chart that draws a few
// columns at a time, where a painter's stroke costs far more than what it
// covers. Each segment is a band `width` wide with round ends; a pixel is
// covered as far as its centre lies within the band, widened by half a
// pixel, and where segments meet it takes the most any of them covers, so
// that a trace is as smooth through its points as along its segments and
// any columns drawn again come out as they were.
class TTracePixels {
public:
    // Only pixels of `area` are drawn.
    TTracePixels(QRect area, double width);

    void AddSegment(QPointF from, QPointF to);
    // A point alone: a dot as wide as the trace.
    void AddDot(QPointF at) { AddSegment(at, at); }

    // Blends `colour` into the pixels of `image`, a 32-bit RGB image, as far
    // as the segments cover them.
    void Paint(QImage& image, QColor colour) const;

private:
    const QRect Area;
    const double HalfWidth;
    std::vector<float> Coverage;  // row after row of the area
};

}  // namespace Mivel
