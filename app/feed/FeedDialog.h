#pragma once

#include "gtfs/FeedImport.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QListWidget;
class QRadioButton;
class QTimeEdit;

namespace Mivel {

class TExtractChoice;
class TRouteChecklist;

// What to run of a feed, and how: its routes, the default ones ticked; the
// service day; the time to start at; the whole day's trips or a summary of
// the service at that time; the speed to play at; and, if the user wants
// one, the OpenStreetMap extract to draw the streets from.
class TFeedDialog : public QDialog {
    Q_OBJECT

public:
    // A speed at which a network's trains are seen to move.
    static constexpr int OpeningSpeed = 8;

    // `list` as ListRoutes gives it for the default routes; `ticked` marks
    // them, a flag a route. The feed is at `feedPath`, a zip or a folder.
    TFeedDialog(const QString& feedPath, const TRouteList& list, const std::vector<bool>& ticked,
                QWidget* parent = nullptr);

    // The routes ticked, the day, the time and the service as they stand.
    TImportOptions Options() const;
    // The extract chosen, or empty for the plain map.
    QString StreetExtract() const;
    // The speed chosen, in ticks per timer event.
    int TicksPerEvent() const;

    TRouteChecklist* Checklist = nullptr;
    QListWidget* Routes = nullptr;  // the checklist's
    QDateEdit* Day = nullptr;
    QTimeEdit* Time = nullptr;
    QRadioButton* WholeDay = nullptr;
    QRadioButton* Summary = nullptr;
    QComboBox* Speed = nullptr;
    TExtractChoice* Extract = nullptr;
    QDialogButtonBox* Buttons = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    // OK needs at least one route, and no more than the line file of the
    // service chosen holds.
    void RefreshOk();
    // The day's speeds need every line to run trips: the whole day's.
    void RefreshSpeeds();
};

}  // namespace Mivel
