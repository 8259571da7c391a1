/*
 * Turns a feed's routes into a list the user can tick and gives back the route_ids ticked. The
 * constructor fills the list widget and Ids in one loop, so a row's number finds its id; rows
 * sorted, added or removed later on one side alone would break that. A single tick reaches
 * TickedChanged through the list's itemChanged, while the two buttons go through TickEvery, which
 * emits it itself.
 */
#include "app/feed/RouteChecklist.h"

#include "gtfs/RouteKind.h"
#include "gtfs/RouteKindNames.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace Mivel {

namespace {

// The share of the screen's width a list of long names may take.
constexpr double WidestShare = 0.8;

// Short name "S1" and long name "Airport" give "S1 – Airport"; with one of them empty, the other
// stands without the dash.
QString RouteText(const TRouteRow& route)
{
    const QString shortName = QString::fromStdString(route.ShortName);
    const QString longName = QString::fromStdString(route.LongName);
    const QString name = shortName.isEmpty() || longName.isEmpty() ? shortName + longName
                                                                   : shortName + QStringLiteral(" – ") + longName;
    // English has no plural forms of its own to translate %n by.
    const QString text = route.Trips == 1 ? TRouteChecklist::tr("%1 (%2, 1 trip)")
                                          : TRouteChecklist::tr("%1 (%2, %n trips)", nullptr, route.Trips);
    // Both values go in with one call, so a "%2" inside a route's name is not taken for a place to
    // fill.
    return text.arg(name.isEmpty() ? QString::fromStdString(route.Id) : name, RouteKindName(RouteKindOf(route.Type)));
}

}  // namespace

TRouteChecklist::TRouteChecklist(const TRouteList& list, const std::vector<bool>& ticked, QWidget* parent)
    : QWidget(parent), List(new QListWidget(this)), All(new QPushButton(tr("&All"), this)),
      None(new QPushButton(tr("&None"), this))
{
    std::vector<int> types;
    for (const TRouteRow& route : list.Routes)
        types.push_back(route.Type);
    // Here i is a place in the feed's list, not a row: if the order starts with 2, row 0 shows
    // Routes[2], takes ticked[2] and puts that route's id in Ids[0].
    for (const std::size_t i : RailFirstOrder(types)) {
        const QString text = RouteText(list.Routes[i]);
        auto* item = new QListWidgetItem(text, List);
        // The whole name, wherever the list is too narrow for it.
        item->setToolTip(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A `ticked` shorter than the list leaves the remaining routes unticked.
        item->setCheckState(i < ticked.size() && ticked[i] ? Qt::Checked : Qt::Unchecked);
        Ids.push_back(list.Routes[i].Id);
    }
    // Wide enough for the longest name, within the screen.
    const int content = List->sizeHintForColumn(0) + 2 * List->frameWidth()
                        + List->verticalScrollBar()->sizeHint().width();
    List->setMinimumWidth(
        std::min(content, static_cast<int>(screen()->availableGeometry().width() * WidestShare)));
    List->setAccessibleName(tr("Lines to run"));
    All->setToolTip(tr("Tick every line"));
    All->setAccessibleName(tr("Tick every line"));
    None->setToolTip(tr("Untick every line"));
    None->setAccessibleName(tr("Untick every line"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(List);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(All);
    buttons->addWidget(None);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(All, &QPushButton::clicked, this, [this] { TickEvery(true); });
    connect(None, &QPushButton::clicked, this, [this] { TickEvery(false); });
    // Connected after the rows are filled, so that setting their first ticks emits no
    // TickedChanged.
    connect(List, &QListWidget::itemChanged, this, &TRouteChecklist::TickedChanged);
}

std::vector<std::string> TRouteChecklist::TickedIds() const
{
    std::vector<std::string> ids;
    for (int row = 0; row < List->count(); ++row)
        if (List->item(row)->checkState() == Qt::Checked)
            ids.push_back(Ids[static_cast<std::size_t>(row)]);
    return ids;
}

void TRouteChecklist::TickEvery(bool ticked)
{
    // One change told, not one a route.
    {
        // Silences only the list's own signals, until the block ends.
        const QSignalBlocker quiet(List);
        for (int row = 0; row < List->count(); ++row)
            List->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Emitted even when every row already stood as asked.
    emit TickedChanged();
}

}  // namespace Mivel
