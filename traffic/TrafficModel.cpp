#include "traffic/TrafficModel.h"

namespace Mivel {

void TTrafficModel::Tick(const TScreen& screen)
{
    Move();
    MarkTrains(Marks);
    DrawRames(Drawn, Marks, screen);
    if (screen.ShowReadouts)
        screen.ShowReadouts(Readouts());
}

void TTrafficModel::TickUnseen()
{
    Move();
    MarkTrains(Marks);
    PlaceTrainsUnseen(Drawn, Marks);
}

void TTrafficModel::CatchUp()
{
    CatchUpFrame(Drawn);
}

void TTrafficModel::JumpToTime(std::int64_t centiseconds)
{
    if (!Clock())
        return;
    MoveToTime(centiseconds);
    MarkTrains(Marks);
    PlaceTrainsUnseen(Drawn, Marks);
    CatchUpFrame(Drawn);
}

std::vector<int> TTrafficModel::TrainsAt(int x, int y) const
{
    return TrainsDrawnAt(Drawn, x, y);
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
