#pragma once

#include <QRegion>

#include <vector>

namespace Mivel {

// The region to repaint for a timer event's damaged rectangles. Neighbours
// are merged into their bounding rectangle wherever the pixels this adds
// cost less than painting and sending one more rectangle: a repaint pays
// for each rectangle far more than for each pixel. The region covers every
// damaged pixel and lies within the bounding box of them all, so it never
// reaches past the area they came from, whatever their scale.
QRegion MergeDamage(const std::vector<QRect>& damage);
// The same for damage given as regions, each with its rectangles.
QRegion MergeDamage(const std::vector<QRegion>& damage);

}  // namespace Mivel
