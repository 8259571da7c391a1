/*
 * Builds the phrases that city and line file trains share. Numbers go through `RealToText` first
 * and `Localised` second, and only then into the translated sentence.
 */
#include "traffic/TrainTexts.h"

#include "display/Readouts.h"

#include <QLocale>

namespace Mivel {

const QString TTrainTexts::Separator = QStringLiteral(" \u00B7 ");

QString TTrainTexts::Segment(int segment)
{
    return tr("segment %1").arg(segment);
}

QString TTrainTexts::Direction(int dir)
{
    // Any value other than 1 reads as inbound.
    return dir == 1 ? tr("outbound") : tr("inbound");
}

QString TTrainTexts::Position(double x, double y)
{
    return tr("x %1, y %2").arg(Localised(RealToText(x, 3, 2)), Localised(RealToText(y, 3, 2)));
}

QString TTrainTexts::Distance(double units)
{
    return Localised(RealToText(units, 1, 1));
}

QString TTrainTexts::Seconds(double seconds)
{
    return tr("%1 s").arg(Localised(RealToText(seconds, 1, 2)));
}

QString TTrainTexts::Localised(const std::string& number)
{
    // The default locale is read at each call, so a change of it shows in the next text.
    const QLocale locale;
    QString text = QString::fromStdString(number);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    text.replace(QLatin1Char('-'), locale.negativeSign());
    return text;
}

QString TTrainTexts::Running(int trains)
{
    if (trains == 0)
        return QCoreApplication::translate("MapDescription", "No train runs yet.");
    if (trains == 1)
        return QCoreApplication::translate("MapDescription", "1 train runs.");
    // `%n` lets Qt choose the plural form by the count, for languages that have several.
    return QCoreApplication::translate("MapDescription", "%n trains run.", nullptr, trains);
}

}  // namespace Mivel
