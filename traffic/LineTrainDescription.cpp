/*
 * Builds the translated tooltip and card texts for a line file's trains, in two parallel pairs:
 * one for trains given as a TLineTrain, one for trips given as a TTripState. Both pairs share the
 * heading and position helpers, because the trip functions turn the trip's state into a temporary
 * TLineTrain first. The summaries join heading and position into one line; the cards keep them as
 * separate lines and add what lies ahead.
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
    // The distance alone decides nothing here: a next vertex that is no station is worded as the
    // terminus, without looking up a name.
    const QString distance = TTrainTexts::Distance(progress.Distance);
    if (!progress.NextIsStation)
        return TTrainTexts::tr("%1 to the terminus").arg(distance);
    QString station;
    // Stations are matched by their vertex on the path, not by their place in the list. The loop
    // runs to the end, so the last match gives the name, and with no match the name stays empty.
    for (const TStation& stop : line.Stations)
        if (stop.Vertex == progress.NextVertex)
            station = QString::fromStdString(stop.Name);
    return TTrainTexts::tr("%1 to %2").arg(distance, station);
}

QString TripHeading(const TFileLine& line, const TLineService& service, const QString& name, std::uint32_t trip,
                    const TTripState& state)
{
    const std::string& tripName = service.Timetable.Trips[trip].Name;
    // A trip without a name adds nothing, which keeps two separators from standing side by side.
    const QString train = tripName.empty() ? name : name + TTrainTexts::Separator + QString::fromStdString(tripName);
    return Heading(line, service, train, TLineTrain{state.S, state.Dir, 0, true});
}

QString StationName(const TFileLine& line, int station)
{
    return QString::fromStdString(line.Stations[static_cast<std::size_t>(station)].Name);
}

// "HH:MM" of a time of day, the hours past midnight read as the next day's.
QString DayTime(std::int64_t centiseconds)
{
    // Whole minutes only, seconds cut off. For 25:10, 9060000 hundredths give 1510 minutes: 1510 /
    // 60 % 24 is 1 and 1510 % 60 is 10, so it reads "01:10".
    const std::int64_t minutes = centiseconds / 6000;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60 % 24, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString TripTrainSummary(const TFileLine& line, const TLineService& service, const QString& name, std::uint32_t trip,
                         const TTripState& state)
{
    return TripHeading(line, service, name, trip, state) + TTrainTexts::Separator
        + Position(service, TLineTrain{state.S, state.Dir, 0, true});
}

QStringList TripTrainCard(const TFileLine& line, const TLineService& service, const QString& name, std::uint32_t trip,
                          const TTripState& state, const TTripHeading& heading, std::int64_t clock)
{
    QStringList lines{TripHeading(line, service, name, trip, state),
                      Position(service, TLineTrain{state.S, state.Dir, 0, true})};
    // NextArrive counts from tick 0, as the clock does, so their sum is the time of day. A trip
    // with no stop ahead gets the terminus line alone.
    if (heading.HasNext)
        lines.append(TTrainTexts::tr("next stop %1, due at %2")
                         .arg(StationName(line, heading.NextStation), DayTime(clock + heading.NextArrive)));
    lines.append(TTrainTexts::tr("terminus %1").arg(StationName(line, heading.LastStation)));
    return lines;
}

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
    lines.append(TTrainTexts::tr("%1 of %2 along the line")
                     .arg(TTrainTexts::Distance(progress.Along), QString::number(std::llround(service.Path.Length))));
    // A train that heads nowhere has no distance or time to tell, and its card ends after three
    // lines.
    if (progress.HeadsSomewhere) {
        // Each timer event runs `speed` ticks, so at speed 2 the same stretch takes half the
        // seconds shown at speed 1.
        const double seconds = progress.Ticks / (TicksPerSecond * speed);
        lines.append(ToNextStop(line, progress) + TTrainTexts::Separator + TTrainTexts::Seconds(seconds));
    }
    return lines;
}

}  // namespace Mivel
