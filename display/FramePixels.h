#pragma once

#include "display/Rect.h"

#include <QImage>
#include <QPoint>

namespace Mivel {

// The pixel work of drawing frames, on opaque Format_RGB32 images only: every
// copy between them is then a plain copy of rows.

TRect ImageArea(const QImage& image);

// Copies `area` of `from`, clipped to it, to `to` at `at`, clipped to `to`.
void CopyPixels(QImage& to, QPoint at, const QImage& from, const TRect& area);

// Puts `area` of the clean map back on the frame, at the same place.
void RestoreFromMap(QImage& frame, const QImage& map, const TRect& area);

// `map` resampled smoothly to `scale` frame pixels per map pixel, its size
// rounded outwards; the same image at 1.
QImage Resampled(const QImage& map, double scale);

}  // namespace Mivel
