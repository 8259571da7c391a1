#pragma once

#include <QPoint>
#include <QRect>

namespace Mivel {

// Where a window, frame included, should stand so that it lies within the
// screen's room, moved no further than it must. One larger than the room
// keeps its top-left corner, and so its title bar, in reach.
QPoint PlaceOnScreen(const QRect& window, const QRect& room);

}  // namespace Mivel
