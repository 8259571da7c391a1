/*
 * Turns a source into a traffic model and hands it to the traffic in place of the one before.
 */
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

void TRunner::Run(TRunSource source)
{
    if (!source.Lines) {
        Traffic.Replace(CityLine());
        emit CityLineRuns();
        return;
    }
    TLineFile& lines = *source.Lines;
    // Drawn before the next line moves the lines and picture away, since it needs both whole.
    const QImage map = DrawLinesOnMap(source.Picture, lines);
    Traffic.Replace(std::make_unique<TLineFileTraffic>(std::move(lines), map, std::move(source.Picture), source.Path));
}

}  // namespace Mivel
