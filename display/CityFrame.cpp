#include "display/CityFrame.h"

#include "sim/Numeric.h"

#include <algorithm>
#include <utility>

namespace Mivel {

TMapFrame StartCityFrame()
{
    std::vector<TTrainLook> looks(RameCount + 1);
    for (int i = 1; i <= RameCount; ++i)
        looks[static_cast<std::size_t>(i)].Name = QStringLiteral("Rame") + QString::number(i);
    return StartMapFrame(std::move(looks), TFrameRules{});
}

void MarkCityTrains(const TSimulation& sim, std::vector<TTrainMark>& marks)
{
    marks.clear();
    const int last = std::min<int>(sim.NRame, RameCount);
    for (int i = 1; i <= last; ++i) {
        const TRame& rame = sim.Rames[i];
        if (rame.Active)
            marks.push_back({i, static_cast<int>(Round(rame.X)), static_cast<int>(Round(rame.Y)), rame.Dir});
    }
}

}  // namespace Mivel
