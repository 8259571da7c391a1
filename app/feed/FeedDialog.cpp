/*
 * Builds the form that asks what to run of a feed, and reads the answers back out of its widgets.
 * Ticking routes and switching the service both lead to RefreshOk, and the service also to
 * RefreshSpeeds, so that OK and the speeds on offer follow the choice. Options, StreetExtract and
 * TicksPerEvent read the widgets at the time of the call, so they must be asked while the dialog
 * still exists.
 */
#include "app/feed/FeedDialog.h"

#include "app/feed/ExtractChoice.h"
#include "app/feed/RouteChecklist.h"
#include "app/feed/TitleRoom.h"
#include "app/keys/PlaybackSpeed.h"
#include "line/LineFileLimits.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace Mivel {

namespace {

// Feed days are counted from this one.
const QDate DayZero(1970, 1, 1);

}  // namespace

TFeedDialog::TFeedDialog(const QString& feedPath, const TRouteList& list, const std::vector<bool>& ticked,
                         QWidget* parent)
    : QDialog(parent)
{
    const QFileInfo feed(feedPath);
    setWindowTitle(tr("Open the feed \"%1\"").arg(feed.fileName()));
    auto* layout = new QVBoxLayout(this);
    auto* routesLabel = new QLabel(tr("&Lines to run:"), this);
    layout->addWidget(routesLabel);
    Checklist = new TRouteChecklist(list, ticked, this);
    Routes = Checklist->List;
    routesLabel->setBuddy(Routes);
    layout->addWidget(Checklist);

    auto* form = new QFormLayout;
    Day = new QDateEdit(this);
    Day->setCalendarPopup(true);
    Day->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The list's day counts from DayZero, so 1 is 1970-01-02; without one the dialog opens on
    // today's date.
    Day->setDate(list.Day ? DayZero.addDays(*list.Day) : QDate::currentDate());
    form->addRow(tr("&Day:"), Day);
    Time = new QTimeEdit(QTime(8, 0), this);
    Time->setDisplayFormat(QStringLiteral("HH:mm"));
    form->addRow(tr("&Start at:"), Time);

    WholeDay = new QRadioButton(tr("&Whole day"), this);
    WholeDay->setToolTip(tr("Every trip of the day at its own times, the trains already out at the start"));
    Summary = new QRadioButton(tr("S&ummary at this time"), this);
    Summary->setToolTip(tr("Each line's trains at the headway, running times and dwells of the start time"));
    auto* service = new QButtonGroup(this);
    service->addButton(WholeDay);
    service->addButton(Summary);
    // Set before toggled is connected below, so it triggers no refresh. The constructor calls
    // RefreshOk itself, and the day's speeds are enabled from the start, as this service needs.
    WholeDay->setChecked(true);
    auto* serviceRow = new QHBoxLayout;
    serviceRow->addWidget(WholeDay);
    serviceRow->addWidget(Summary);
    serviceRow->addStretch();
    form->addRow(tr("Service:"), serviceRow);

    Speed = new QComboBox(this);
    // The plain steps must be added before the day's: RefreshSpeeds tells them apart by row alone.
    for (const int step : SpeedSteps)
        Speed->addItem(QStringLiteral("×%1").arg(step), step);
    for (const int step : DaySpeedSteps)
        Speed->addItem(QStringLiteral("×%1").arg(step), step);
    // OpeningSpeed must be among the steps: for a value that is not, findData gives -1, which
    // would leave no speed chosen and TicksPerEvent at 0.
    Speed->setCurrentIndex(Speed->findData(OpeningSpeed));
    Speed->setAccessibleName(tr("Speed"));
    Speed->setToolTip(tr("How many times faster than real time the trains run; + and - change it later"));
    form->addRow(tr("Sp&eed:"), Speed);

    Extract = new TExtractChoice(feed.absolutePath(), this);
    form->addRow(tr("Street map:"), Extract);
    layout->addLayout(form);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(Buttons);
    connect(Checklist, &TRouteChecklist::TickedChanged, this, [this] { RefreshOk(); });
    // Watching WholeDay is enough, as the button group is exclusive: choosing Summary unchecks it
    // and so toggles it too.
    connect(WholeDay, &QRadioButton::toggled, this, [this] {
        RefreshSpeeds();
        RefreshOk();
    });
    RefreshOk();
    MakeRoomForTitle(*this);
}

bool TFeedDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // The width set for the title is the layout's no more to widen: a row
    // that grows, a longer extract's name, widens the dialog from here
    // rather than being squeezed.
    if (event->type() == QEvent::LayoutRequest)
        MakeRoomForTitle(*this);
    return handled;
}

TImportOptions TFeedDialog::Options() const
{
    TImportOptions options;
    options.Routes = Checklist->TickedIds();
    options.Date = static_cast<int>(DayZero.daysTo(Day->date()));
    // Whole seconds since midnight: 08:00 gives 28800.
    options.At = Time->time().msecsSinceStartOfDay() / 1000;
    options.WholeDay = WholeDay->isChecked();
    // As the import tool does with an extract: a map that stays sharp
    // zoomed in on its streets.
    options.SharpWidth = !StreetExtract().isEmpty();
    return options;
}

QString TFeedDialog::StreetExtract() const
{
    return Extract->Path();
}

int TFeedDialog::TicksPerEvent() const
{
    return Speed->currentData().toInt();
}

void TFeedDialog::RefreshOk()
{
    const std::size_t count = Checklist->TickedIds().size();
    // The limit goes with the file version the service needs, so the same ticks may fit one
    // service and not the other. That is why switching the service comes back here.
    const std::size_t most = MaxLinesIn(WholeDay->isChecked() ? TimetableVersion : LineFileVersion);
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(count >= 1 && count <= most);
}

void TFeedDialog::RefreshSpeeds()
{
    auto* model = qobject_cast<QStandardItemModel*>(Speed->model());
    const int plain = static_cast<int>(std::size(SpeedSteps));
    for (int row = plain; row < Speed->count(); ++row)
        model->item(row)->setEnabled(WholeDay->isChecked());
    // Disabling a row does not deselect it, so a day's speed still chosen is moved to the last
    // plain step. With five plain steps, for instance, row 6 would go to row 4.
    if (Speed->currentIndex() >= plain && !WholeDay->isChecked())
        Speed->setCurrentIndex(plain - 1);
}

}  // namespace Mivel
