/*
 * Tests a point against a rectangle whose right and bottom edges are excluded.
 */
#include "display/HitTest.h"

namespace Mivel {

bool Covers(const TRect& r, int x, int y)
{
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

}  // namespace Mivel
