/*
 * Names the city line's trains for the frame and turns the running ones into marks at whole map
 * pixels, using the train's number as the index in both.
 */
#include "display/CityFrame.h"

#include "sim/Numeric.h"

#include <algorithm>
#include <utility>

namespace Mivel {

TMapFrame StartCityFrame()
{
    std::vector<TTrainLook> looks(TrainTableSize + 1);
    for (int i = 1; i <= TrainTableSize; ++i)
        looks[static_cast<std::size_t>(i)].Name = QStringLiteral("Rame") + QString::number(i);
    return StartMapFrame(std::move(looks), TFrameRules{});
}

void MarkCityTrains(const TSimulation& sim, std::vector<TTrainMark>& marks)
{
    marks.clear();
    // The cap keeps the index inside the table should NRame exceed it.
    const int last = std::min<int>(sim.NRame, TrainTableSize);
    for (int i = 1; i <= last; ++i) {
        const TRame& train = sim.Rames[i];
        if (train.Active)
            marks.push_back({i, static_cast<int>(Round(train.X)), static_cast<int>(Round(train.Y)), train.Dir});
    }
}

}  // namespace Mivel
