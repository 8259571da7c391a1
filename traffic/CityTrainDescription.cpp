/*
 * Turns one train of the city simulation into text for the user. Both functions read the train
 * from `sim.Rames` and open with the same heading, so tooltip and card agree; the card adds what
 * `LocateCityTrain` works out. Texts are composed as QString and converted to UTF-8 on the way
 * out.
 */
#include "traffic/CityTrainDescription.h"

#include "sim/LinePosition.h"
#include "traffic/TrainTexts.h"

#include <QString>

namespace Mivel {

namespace {

QString Heading(const TRame& train, int number)
{
    return QStringLiteral("Rame%1").arg(number) + TTrainTexts::Separator + TTrainTexts::Segment(train.Seg)
        + TTrainTexts::Separator + TTrainTexts::Direction(train.Dir);
}

}  // namespace

std::string CityTrainSummary(const TSimulation& sim, int number)
{
    // The table is indexed by the train number itself, with no shift to 0, and the number is not
    // checked here.
    const TRame& train = sim.Rames[number];
    return (Heading(train, number) + TTrainTexts::Separator + TTrainTexts::Position(train.X, train.Y)).toStdString();
}

std::vector<std::string> CityTrainCard(const TSimulation& sim, int number, int speed)
{
    const TRame& train = sim.Rames[number];
    std::vector<std::string> lines{Heading(train, number).toStdString(),
                                   TTrainTexts::Position(train.X, train.Y).toStdString()};
    // `ToNextTerminus` gives both a distance and a time: 200 units at a 50 ms interval and speed 2
    // take 200 * 50 / 2000 = 5 s.
    const TLinePosition where = LocateCityTrain(sim.Line, train);
    // Off the line, the card ends at three lines instead of four.
    if (!where.OnLine) {
        lines.push_back(TTrainTexts::tr("Off the line").toStdString());
        return lines;
    }
    // One unit per tick, and `speed` ticks every TickInterval milliseconds.
    const double seconds = where.ToNextTerminus * sim.Line.TickInterval / (1000.0 * speed);
    lines.push_back(TTrainTexts::tr("%1 of %2 along the line")
                        .arg(TTrainTexts::Distance(where.FromStart), QString::number(sim.Line.TotalLength))
                        .toStdString());
    const QString toTerminus = train.Dir == 1 ? TTrainTexts::tr("%1 to the far terminus")
                                             : TTrainTexts::tr("%1 to the start terminus");
    lines.push_back((toTerminus.arg(TTrainTexts::Distance(where.ToNextTerminus)) + TTrainTexts::Separator
                     + TTrainTexts::Seconds(seconds))
                        .toStdString());
    return lines;
}

}  // namespace Mivel
