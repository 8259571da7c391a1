#include "app/clock/ClockLabel.h"

#include "app/clock/ClockText.h"
#include "app/overlay/Notice.h"
#include "traffic/Traffic.h"

#include <QEvent>

namespace Mivel {

namespace {

constexpr int Margin = 8;  // as the followed train's card keeps from the map's edge

}  // namespace

TClockLabel::TClockLabel(const TTraffic& traffic, QWidget* map)
    : TOverlayLabel(map->parentWidget()), Traffic(traffic), Map(map)
{
    setObjectName("Clock");
    setAccessibleName(tr("Clock"));
    // Light and opaque, as the card is, to be read over any picture.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    look.setColor(QPalette::WindowText, Qt::black);
    setPalette(look);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    setTextFormat(Qt::PlainText);
    hide();
    Map->installEventFilter(this);
    connect(&traffic, &TTraffic::Ticked, this, &TClockLabel::Refresh);
    connect(&traffic, &TTraffic::Replaced, this, [this] {
        SecondShown = NoSecond;
        EndTold = false;
        Refresh();
    });
}

bool TClockLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Map && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Place();
    return false;
}

void TClockLabel::Refresh()
{
    // A map being edited runs nothing, and the city line keeps no timetable.
    const TTrafficModel* trains = Traffic.Trains();
    const std::optional<TServiceClock> clock = trains ? trains->Clock() : std::nullopt;
    if (!clock) {
        hide();
        SecondShown = NoSecond;
        return;
    }
    const std::int64_t second = ShownSecond(clock->Centiseconds);
    if (second != SecondShown) {
        SecondShown = second;
        setText(ServiceClockText(*clock));
        adjustSize();
        Place();
        show();
    }
    if (clock->Ended && !EndTold)
        TNotice::Post(Map, tr("Service has ended for the day."));
    EndTold = clock->Ended;
}

void TClockLabel::Place()
{
    const QPoint corner = Map->geometry().topLeft() + QPoint(Margin, Margin);
    if (pos() != corner)
        move(corner);
}

}  // namespace Mivel
