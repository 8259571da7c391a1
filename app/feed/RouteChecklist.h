#pragma once

#include "gtfs/FeedImport.h"

#include <QWidget>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace Mivel {

// A feed's routes to tick, each with its kind and its trips on the day, the
// rail ones first, with buttons that tick all of them or none.
class TRouteChecklist : public QWidget {
    Q_OBJECT

public:
    // `ticked` marks routes of `list`, a flag a route in the list's order.
    TRouteChecklist(const TRouteList& list, const std::vector<bool>& ticked, QWidget* parent = nullptr);

    // The route_ids ticked, in the list's order as shown.
    std::vector<std::string> TickedIds() const;

    QListWidget* List = nullptr;
    QPushButton* All = nullptr;
    QPushButton* None = nullptr;

signals:
    void TickedChanged();

private:
    void TickEvery(bool ticked);

    std::vector<std::string> Ids;  // a row's route_id
};

}  // namespace Mivel
