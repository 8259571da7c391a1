/*
 * Builds the texts for one train of a file's line: a one-line summary, or a card of three or four
 * lines. Both begin with the same heading and position; the card adds what LocateLineTrain finds
 * about the train's way along the path. The wording goes through Qt's translation, while station
 * and line names are shown as the file gives them.
 */
#include "LineTrainDescription.h"

#include "LineTrainProgress.h"
#include "Readouts.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const QString Separator = QStringLiteral(" \u00B7 ");  // a middle dot

QString Translated(const char* text)
{
    return QCoreApplication::translate("LineTrainDescription", text);
}

// Any Dir other than 1 reads as inbound.
QString Heading(const TFileLine& line, const TLineService& service, const QString& name, const TLineTrain& train)
{
    return name + Separator + Translated("line %1").arg(QString::fromStdString(line.Name)) + Separator
        + Translated("segment %1").arg(TrainSegment(service, train)) + Separator
        + (train.Dir == 1 ? Translated("outbound") : Translated("inbound"));
}

QString Position(const TLineService& service, const TLineTrain& train)
{
    const TMapPoint point = TrainPoint(service, train);
    return Translated("x %1, y %2")
        .arg(QString::fromStdString(RealToText(point.X, 3, 2)), QString::fromStdString(RealToText(point.Y, 3, 2)));
}

QString Units(double value)
{
    return QString::fromStdString(RealToText(value, 1, 1));
}

QString NextStop(const TFileLine& line, const TLineTrainProgress& progress)
{
    if (!progress.NextIsStation)
        return Translated("the terminus");
    // Stations are matched by their vertex on the path, and the first match gives the name.
    for (const TStation& station : line.Stations)
        if (station.Vertex == progress.NextVertex)
            return QString::fromStdString(station.Name);
    // With no station listed at that vertex, the name is left empty.
    return {};
}

}  // namespace

QString LineTrainSummary(const TFileLine& line, const TLineService& service, const QString& name,
                         const TLineTrain& train)
{
    return Heading(line, service, name, train) + Separator + Position(service, train);
}

QStringList LineTrainCard(const TFileLine& line, const TLineService& service, const QString& name,
                          const TLineTrain& train, int speed)
{
    QStringList lines{Heading(line, service, name, train), Position(service, train)};
    const TLineTrainProgress progress = LocateLineTrain(service, train);
    // The path's length is rounded to a whole number, so 120.6 reads as 121, while the distance
    // along it goes through Units.
    lines.append(Translated("%1 of %2 along the line")
                     .arg(Units(progress.Along), QString::fromStdString(IntToText(std::llround(service.Path.Length)))));
    // A train that heads nowhere has no next stop, so its card ends after three lines.
    if (progress.HeadsSomewhere) {
        // The divisor is the number of ticks run per second: at speed 2 the same distance takes
        // half the time it does at speed 1. The speed must not be 0.
        const double seconds = progress.Ticks / (TicksPerSecond * speed);
        lines.append(Translated("%1 to %2").arg(Units(progress.Distance), NextStop(line, progress)) + Separator
                     + Translated("%1 s").arg(QString::fromStdString(RealToText(seconds, 1, 2))));
    }
    return lines;
}
