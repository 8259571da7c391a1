/*
 * Shows the service clock over the map and keeps to the map's top left corner. Each Ticked leads
 * to Refresh, which sets text, size and place only when the second differs from SecondShown; the
 * event filter calls Place when the map moves or is resized. A replaced traffic clears what was
 * shown and told.
 */
#include "app/clock/ClockLabel.h"

#include "app/clock/ClockText.h"
#include "app/overlay/Notice.h"
#include "display/ClockFace.h"
#include "traffic/Traffic.h"

#include <QEvent>
#include <QPainter>

namespace Mivel {

TClockLabel::TClockLabel(const TTraffic& traffic, QWidget* map)
    : TOverlayLabel(map->parentWidget()), Traffic(traffic), Map(map)
{
    setObjectName("Clock");
    setAccessibleName(tr("Clock"));
    // Drawn whole by the clock's face, as the trace tool's frames draw it.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // False lets the map go on to handle the event itself.
    return false;
}

void TClockLabel::Refresh()
{
    // A map being edited runs nothing, and the city line keeps no timetable.
    const TTrafficModel* trains = Traffic.Trains();
    const std::optional<TServiceClock> clock = trains ? trains->Clock() : std::nullopt;
    if (!clock) {
        hide();
        // Without this, a clock that came back at the same second would stay hidden, as show() is
        // reached only on a change.
        SecondShown = NoSecond;
        return;
    }
    const std::int64_t second = ShownSecond(clock->Centiseconds);
    if (second != SecondShown) {
        SecondShown = second;
        setText(ServiceClockText(*clock));
        resize(ClockFaceSize(text(), font(), this));
        Place();
        show();
    }
    if (clock->Ended && !EndTold)
        TNotice::Post(Map, tr("Service has ended for the day."));
    // Follows Ended both ways, so that after a jump back the notice can come again.
    EndTold = clock->Ended;
}

void TClockLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawClockFace(painter, QPoint(0, 0), text(), font());
}

void TClockLabel::Place()
{
    const QPoint corner = Map->geometry().topLeft() + QPoint(ClockFaceMargin, ClockFaceMargin);
    if (pos() != corner)
        move(corner);
}

}  // namespace Mivel
