/*
 * Composes the tooltip and the card of a line file's train. Both begin with the same heading and
 * position helpers; the card then calls `LocateLineTrain` once and takes the distance, the next
 * stop and the time from that one result, so they describe the same moment.
 */
#include "traffic/LineTrainDescription.h"

#include "sim/LineTrainProgress.h"
#include "traffic/TrainTexts.h"

#include <cmath>

namespace Mivel {

namespace {

QString Heading(const TFileLine& line, const TLineService& service, const QString& name, const TLineTrain& train)
{
    return name + TTrainTexts::Separator + TTrainTexts::tr("line %1").arg(QString::fromStdString(line.Name))
        + TTrainTexts::Separator + TTrainTexts::Segment(TrainSegment(service, train)) + TTrainTexts::Separator
        + TTrainTexts::Direction(train.Dir);
}

QString Position(const TLineService& service, const TLineTrain& train)
{
    const TMapPoint point = TrainPoint(service, train);
    return TTrainTexts::Position(point.X, point.Y);
}

// How far it is to the next station or terminus.
QString ToNextStop(const TFileLine& line, const TLineTrainProgress& progress)
{
    const QString distance = TTrainTexts::Distance(progress.Distance);
    if (!progress.NextIsStation)
        return TTrainTexts::tr("%1 to the terminus").arg(distance);
    // The stop is looked up by vertex among the line's stations. The name stays empty if none
    // matches, and the last match wins if several share the vertex.
    QString station;
    for (const TStation& stop : line.Stations)
        if (stop.Vertex == progress.NextVertex)
            station = QString::fromStdString(stop.Name);
    return TTrainTexts::tr("%1 to %2").arg(distance, station);
}

}  // namespace

QString LineTrainSummary(const TFileLine& line, const TLineService& service, const QString& name,
                         const TLineTrain& train)
{
    return Heading(line, service, name, train) + TTrainTexts::Separator + Position(service, train);
}

QStringList LineTrainCard(const TFileLine& line, const TLineService& service, const QString& name,
                          const TLineTrain& train, int speed)
{
    QStringList lines{Heading(line, service, name, train), Position(service, train)};
    const TLineTrainProgress progress = LocateLineTrain(service, train);
    // The total is rounded to a whole number, 812.6 reading as 813, while the train's own distance
    // goes through `TTrainTexts::Distance`.
    lines.append(TTrainTexts::tr("%1 of %2 along the line")
                     .arg(TTrainTexts::Distance(progress.Along), QString::number(std::llround(service.Path.Length))));
    // A train that heads nowhere has no stop or time to show, and its card ends at three lines.
    if (progress.HeadsSomewhere) {
        // A higher speed runs more ticks per timer event and shortens the wait: 400 ticks, at 20
        // per second and speed 2, would take 10 s.
        const double seconds = progress.Ticks / (TicksPerSecond * speed);
        lines.append(ToNextStop(line, progress) + TTrainTexts::Separator + TTrainTexts::Seconds(seconds));
    }
    return lines;
}

}  // namespace Mivel
