#include "sim/LineTrainProgress.h"

namespace Mivel {

namespace {

double At(const TLineService& line, int vertex)
{
    return line.Path.At[static_cast<std::size_t>(vertex)];
}

// The first station strictly ahead, round a loop's end if need be; -1 when
// none is. Ahead of a train standing at a station is the one after it.
int NextStation(const TLineService& line, const TLineTrain& train)
{
    const std::vector<int>& stations = line.Stations;
    if (stations.empty())
        return -1;
    if (train.Dir == 1) {
        for (const int station : stations)
            if (At(line, station) > train.S)
                return station;
        return line.Path.Loop ? stations.front() : -1;
    }
    for (auto it = stations.rbegin(); it != stations.rend(); ++it)
        if (At(line, *it) < train.S)
            return *it;
    return line.Path.Loop ? stations.back() : -1;
}

}  // namespace

TLineTrainProgress LocateLineTrain(const TLineService& line, const TLineTrain& train)
{
    TLineTrainProgress progress;
    progress.Along = train.S;
    const int station = NextStation(line, train);
    if (station >= 0) {
        progress.NextVertex = station;
        progress.NextIsStation = true;
    } else if (!line.Path.Loop) {
        progress.NextVertex = train.Dir == 1 ? static_cast<int>(line.Path.Vertices.size()) - 1 : 0;
    } else {
        return progress;
    }
    progress.HeadsSomewhere = true;
    const double length = line.Path.Length;
    double distance = (At(line, progress.NextVertex) - train.S) * train.Dir;
    if (distance <= 0 && line.Path.Loop)
        distance += length;  // round the loop's end
    progress.Distance = distance;
    progress.Ticks = train.DwellLeft + distance / line.Step;
    return progress;
}

}  // namespace Mivel
