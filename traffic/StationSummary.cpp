/*
 * Writes a station's name, adding the lines that stop there only when there are at least two.
 */
#include "traffic/StationSummary.h"

#include "traffic/TrainTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace Mivel {

QString StationSummary(const TStationPlace& place, const TLineFile& file)
{
    if (place.Lines.size() < 2)
        return place.Name;
    QStringList lines;
    for (const std::size_t index : place.Lines) {
        const TFileLine& line = file.Lines[index];
        // A line without a code is listed by its name, so no entry is blank for want of a code.
        lines.append(QString::fromStdString(line.Code.empty() ? line.Name : line.Code));
    }
    return place.Name + TTrainTexts::Separator
           + QCoreApplication::translate("StationTexts", "lines %1").arg(lines.join(QStringLiteral(", ")));
}

}  // namespace Mivel
