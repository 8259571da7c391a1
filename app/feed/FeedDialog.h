#pragma once

#include "gtfs/FeedImport.h"

#include <QDialog>

class QDateEdit;
class QDialogButtonBox;
class QListWidget;
class QTimeEdit;

namespace Mivel {

// What to run of a feed: its routes, the default ones ticked, the service
// day and the time of day whose service is taken.
class TFeedDialog : public QDialog {
    Q_OBJECT

public:
    // `list` as ListRoutes gives it for the default routes; `ticked` marks
    // them, a flag a route.
    TFeedDialog(const QString& feedName, const TRouteList& list, const std::vector<bool>& ticked,
                QWidget* parent = nullptr);

    // The routes ticked, the day and the time as they stand.
    TImportOptions Options() const;

    QListWidget* Routes = nullptr;
    QDateEdit* Day = nullptr;
    QTimeEdit* Time = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    // OK needs at least one route, and no more than a line file holds.
    void RefreshOk();

    std::vector<std::string> RouteIds;
};

}  // namespace Mivel
