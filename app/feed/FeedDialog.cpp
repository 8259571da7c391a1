#include "app/feed/FeedDialog.h"

#include "app/feed/TitleRoom.h"
#include "gtfs/RouteChoice.h"

#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace Mivel {

namespace {

// Feed days are counted from this one.
const QDate DayZero(1970, 1, 1);

QString RouteText(const TRouteRow& route)
{
    const QString shortName = QString::fromStdString(route.ShortName);
    const QString longName = QString::fromStdString(route.LongName);
    const QString name = shortName.isEmpty() || longName.isEmpty() ? shortName + longName
                                                                   : shortName + QStringLiteral(" – ") + longName;
    return TFeedDialog::tr("%1 (%n trips)", nullptr, route.Trips)
        .arg(name.isEmpty() ? QString::fromStdString(route.Id) : name);
}

}  // namespace

TFeedDialog::TFeedDialog(const QString& feedName, const TRouteList& list, const std::vector<bool>& ticked,
                         QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Open the feed \"%1\"").arg(feedName));
    auto* layout = new QVBoxLayout(this);
    auto* routesLabel = new QLabel(tr("&Lines to run:"), this);
    layout->addWidget(routesLabel);
    Routes = new QListWidget(this);
    routesLabel->setBuddy(Routes);
    for (std::size_t i = 0; i < list.Routes.size(); ++i) {
        auto* item = new QListWidgetItem(RouteText(list.Routes[i]), Routes);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(i < ticked.size() && ticked[i] ? Qt::Checked : Qt::Unchecked);
        RouteIds.push_back(list.Routes[i].Id);
    }
    layout->addWidget(Routes);

    auto* form = new QFormLayout;
    Day = new QDateEdit(this);
    Day->setCalendarPopup(true);
    Day->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    Day->setDate(list.Day ? DayZero.addDays(*list.Day) : QDate::currentDate());
    form->addRow(tr("&Day:"), Day);
    Time = new QTimeEdit(QTime(8, 0), this);
    Time->setDisplayFormat(QStringLiteral("HH:mm"));
    form->addRow(tr("&Time of day:"), Time);
    layout->addLayout(form);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(Buttons);
    connect(Routes, &QListWidget::itemChanged, this, [this] { RefreshOk(); });
    RefreshOk();
    MakeRoomForTitle(*this);
}

TImportOptions TFeedDialog::Options() const
{
    TImportOptions options;
    for (int row = 0; row < Routes->count(); ++row)
        if (Routes->item(row)->checkState() == Qt::Checked)
            options.Routes.push_back(RouteIds[static_cast<std::size_t>(row)]);
    options.Date = static_cast<int>(DayZero.daysTo(Day->date()));
    options.At = Time->time().msecsSinceStartOfDay() / 1000;
    return options;
}

void TFeedDialog::RefreshOk()
{
    const std::size_t count = Options().Routes.size();
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(count >= 1 && count <= MaxLines);
}

}  // namespace Mivel
