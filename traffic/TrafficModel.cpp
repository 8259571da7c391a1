/*
 * Drives a tick through the derived model's hooks: Move advances the simulation, MarkTrains says
 * where the trains stand, and the frame is drawn or left behind. Unseen ticks of a fully
 * timetabled model skip the marks and set Skipped, which the next drawing clears by placing the
 * trains afresh.
 */
#include "traffic/TrafficModel.h"

#include <algorithm>
#include <utility>

namespace Mivel {

void TTrafficModel::Tick(const TScreen& screen)
{
    Move();
    // Reads and clears the flag at once. Move has already run, so the placing below is for the new
    // tick and the one before it.
    if (std::exchange(Skipped, false)) {
        PlaceByTickAlone();
        CatchUpFrame(Drawn, screen);
        if (screen.ShowReadouts)
            screen.ShowReadouts(Readouts());
        return;
    }
    MarkTrains(Marks);
    DrawRames(Drawn, Marks, screen);
    if (screen.ShowReadouts)
        screen.ShowReadouts(Readouts());
}

void TTrafficModel::TickUnseen()
{
    Move();
    if (EveryLineTimetabled()) {
        Skipped = true;
        return;
    }
    // Lines without trips depend on the tick before, so their trains are placed in the frame even
    // when nobody sees them.
    MarkTrains(Marks);
    PlaceTrainsUnseen(Drawn, Marks);
}

void TTrafficModel::CatchUp()
{
    if (std::exchange(Skipped, false))
        PlaceByTickAlone();
    CatchUpFrame(Drawn);
}

void TTrafficModel::PlaceByTickAlone()
{
    // The order matters: the tick before is placed first, then the tick shown, so that the frame
    // ends on the present positions.
    MarkTrainsTickBefore(Marks);
    PlaceTrainsUnseen(Drawn, Marks);
    MarkTrains(Marks);
    PlaceTrainsUnseen(Drawn, Marks);
}

void TTrafficModel::JumpToTime(std::int64_t centiseconds)
{
    if (!Clock())
        return;
    MoveToTime(centiseconds);
    // Ticks skipped before the jump no longer count, as the trains are placed anew below.
    Skipped = false;
    if (EveryLineTimetabled()) {
        PlaceByTickAlone();
    } else {
        MarkTrains(Marks);
        PlaceTrainsUnseen(Drawn, Marks);
    }
    CatchUpFrame(Drawn);
}

std::vector<int> TTrafficModel::TrainsAt(int x, int y) const
{
    return TrainsDrawnAt(Drawn, x, y);
}

bool TTrafficModel::TrainInService(int number) const
{
    // Searches the whole list of running trains; a model that can answer for one number overrides
    // this.
    const std::vector<int> running = RunningTrains();
    return std::find(running.begin(), running.end(), number) != running.end();
}

TTrainView TTrafficModel::Train(int number) const
{
    return HasTrain(number) ? DescribeTrain(number) : TTrainView{};
}

std::optional<double> TTrafficModel::Along(int number) const
{
    return HasTrain(number) ? TrainAlong(number) : std::nullopt;
}

QString TTrafficModel::Summary(int number) const
{
    return HasTrain(number) ? TrainSummary(number) : QString();
}

QStringList TTrafficModel::Card(int number, int speed) const
{
    return HasTrain(number) ? TrainCard(number, speed) : QStringList();
}

}  // namespace Mivel
