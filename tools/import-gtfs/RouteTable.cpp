/*
 * Lays out a feed's routes as plain text in two passes. The header and the routes first become
 * rows of strings, from which the width of each column is measured. The rows are then padded to
 * those widths and joined under a heading line.
 */
#include "tools/import-gtfs/RouteTable.h"

#include "gtfs/FeedDate.h"
#include "gtfs/RouteKindNames.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace Mivel {

namespace {

struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(RouteTable)
};

// Sizes both the row type and the alignment flags, whose positions must follow the order in which
// the cells are filled: type at index 3, trips at 5.
constexpr std::size_t ColumnCount = 6;
// Numbers go to the right, words to the left.
constexpr std::array<bool, ColumnCount> NumberColumns{false, false, false, true, false, true};
using TRow = std::array<QString, ColumnCount>;

}  // namespace

QString RouteTableText(const TRouteList& list)
{
    std::vector<TRow> rows;
    rows.push_back({TTexts::tr("id"), TTexts::tr("short name"), TTexts::tr("long name"), TTexts::tr("type"),
                    TTexts::tr("kind"), TTexts::tr("trips")});
    for (const TRouteRow& route : list.Routes)
        rows.push_back({QString::fromStdString(route.Id), QString::fromStdString(route.ShortName),
                        QString::fromStdString(route.LongName), QString::number(route.Type),
                        QString::fromLatin1(RouteKindWord(RouteKindOf(route.Type))), QString::number(route.Trips)});
    // The header row is measured too, so a column is never narrower than its title, even with no
    // routes.
    std::array<qsizetype, ColumnCount> widths{};
    for (const TRow& row : rows)
        for (std::size_t column = 0; column < ColumnCount; ++column)
            widths[column] = std::max(widths[column], row[column].size());
    QString text = list.Day ? TTexts::tr("The feed's routes, and their trips on %1:")
                                  .arg(QString::fromStdString(IsoDate(*list.Day)))
                            : TTexts::tr("The feed's routes, which run on no day of it:");
    text += QLatin1Char('\n');
    for (const TRow& row : rows) {
        QString line;
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            // Trip counts of 8 and 125 under a five-letter title get four and two spaces before
            // them.
            line += NumberColumns[column] ? row[column].rightJustified(widths[column]) : row[column].leftJustified(widths[column]);
            if (column + 1 < ColumnCount)
                line += QStringLiteral("  ");
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}

}  // namespace Mivel
