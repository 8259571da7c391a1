#include "app/running/Runner.h"

#include "app/running/RunSource.h"
#include "display/LineMap.h"
#include "traffic/LineFileTraffic.h"
#include "traffic/Traffic.h"

#include <utility>

namespace Mivel {

TRunner::TRunner(TTraffic& traffic, std::function<std::unique_ptr<TTrafficModel>()> cityLine, QObject* parent)
    : QObject(parent), Traffic(traffic), CityLine(std::move(cityLine))
{
}

void TRunner::Run(const TRunSource& source)
{
    if (!source.Lines) {
        Traffic.Replace(CityLine());
        emit CityLineRuns();
        return;
    }
    const TLineFile& lines = *source.Lines;
    Traffic.Replace(
        std::make_unique<TLineFileTraffic>(lines, DrawLinesOnMap(source.Picture, lines), source.Picture, source.Path));
}

}  // namespace Mivel
