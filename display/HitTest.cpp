#include "display/HitTest.h"

#include <algorithm>

namespace Mivel {

bool Covers(const TRect& r, int x, int y)
{
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

std::vector<int> RamesAt(const TMapFrame& frame, const TSimulation& sim, int x, int y)
{
    std::vector<int> hits;
    const int last = std::min<int>(sim.NRame, RameCount);
    for (int i = 1; i <= last; ++i) {
        if (sim.Rames[i].Active && (Covers(frame.DotRect[i], x, y) || Covers(frame.LabelRect[i], x, y)))
            hits.push_back(i);
    }
    return hits;
}

}  // namespace Mivel
