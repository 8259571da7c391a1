#include "app/layout/ScreenPlacement.h"

#include <algorithm>

namespace Mivel {

QPoint PlaceOnScreen(const QRect& window, const QRect& room)
{
    // Back from the right and bottom edges first, then never past the left
    // and top ones.
    const int x = std::max(room.left(), std::min(window.left(), room.right() + 1 - window.width()));
    const int y = std::max(room.top(), std::min(window.top(), room.bottom() + 1 - window.height()));
    return {x, y};
}

}  // namespace Mivel
