#include "app/follow/FollowedTrain.h"

#include "app/follow/TrainCard.h"
#include "app/keys/PlaybackSpeed.h"
#include "app/layout/MapView.h"
#include "app/overlay/Notice.h"
#include "app/overlay/OverlayLabel.h"
#include "app/PaintBox.h"
#include "display/SelectionRing.h"
#include "traffic/Traffic.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

namespace Mivel {

namespace {

constexpr int CardMargin = 8;

}  // namespace

TFollowedTrain::TFollowedTrain(TTraffic& traffic, const TMapView& view, TPaintBox* map, const TPlaybackSpeed& speed)
    : QObject(map), Card(new TTrainCard(map)), Traffic(traffic), View(view), Speed(speed), Map(map)
{
    Selection.OnChanged = [this] { Selected(); };
    Map->OnPaintOver = [this](QPaintEvent* event) { PaintRing(event); };
    Map->installEventFilter(this);
    // A trip's train leaves the map at the end of its trip, and the ring and
    // the card with it.
    connect(&traffic, &TTraffic::Ticked, this, [this] {
        if (!LetGoOutOfService())
            Refresh();
    });
    // The times to the next stop change with the speed.
    connect(&speed, &TPlaybackSpeed::Changed, this, &TFollowedTrain::Refresh);
    // Another map and trains: the train followed is gone, and its number
    // may name another train, or none, in the model to come.
    connect(&traffic, &TTraffic::AboutToReplace, this, [this] {
        Selection.Clear();
        RingShown = {};
    });
    connect(&traffic, &TTraffic::Replaced, this, &TFollowedTrain::Refresh);
    // The same trains at another time: one out of service by then is let go.
    connect(&traffic, &TTraffic::Jumped, this, &TFollowedTrain::LetGoOutOfService);
}

bool TFollowedTrain::eventFilter(QObject* watched, QEvent* event)
{
    // The events of the form's own life only: the map's are still sent while
    // the form is destroyed, when nothing of it may be touched.
    const QEvent::Type type = event->type();
    // The second press of two quick clicks comes as a double click: it is a
    // press like the first.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (watched != Map || (!press && type != QEvent::Move && type != QEvent::Resize))
        return false;
    const TTrafficModel* trains = Traffic.Trains();
    if (press && trains && !trains->Frame().isNull()) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) {
            const QPoint at = View.MapPointAt(click->position().toPoint());
            Selection.ClickAmong(trains->TrainsAt(at.x(), at.y()));
            return true;
        }
    }
    if (type == QEvent::Move || type == QEvent::Resize)
        PlaceCard();
    return false;
}

void TFollowedTrain::SelectNext()
{
    if (MapToFollowOn())
        Selection.Next(Traffic.Trains()->RunningTrains());
}

void TFollowedTrain::SelectPrevious()
{
    if (MapToFollowOn())
        Selection.Previous(Traffic.Trains()->RunningTrains());
}

bool TFollowedTrain::LetGoOutOfService()
{
    const int number = Selection.Selected();
    const TTrafficModel* trains = Traffic.Trains();
    if (!number || !trains || trains->InService(number))
        return false;
    Selection.Clear();
    return true;
}

bool TFollowedTrain::MapToFollowOn()
{
    if (!Traffic.Trains())
        return false;
    if (!Traffic.Model().Frame().isNull())
        return true;
    TNotice::Post(Map, tr("No train can be followed without the map."));
    return false;
}

void TFollowedTrain::Selected()
{
    Refresh();
    if (const int number = Selection.Selected())
        TNotice::Post(Map, tr("%1 selected").arg(Traffic.Trains()->Train(number).Name));
    emit SelectionChanged();
}

void TFollowedTrain::Refresh()
{
    // Nothing is drawn of the trains without a map, so nothing marks them.
    const TTrafficModel* model = Traffic.Trains();
    const int number = !model || model->Frame().isNull() ? 0 : Selection.Selected();
    const TTrainView train = number ? model->Train(number) : TTrainView{};
    const TRect ring = number ? SelectionRingArea({train.Dot, train.ScreenDotCentre}, View.Frame()) : TRect{};
    if (ring != RingShown) {
        ShowOnMap(RingShown);
        ShowOnMap(ring);
        RingShown = ring;
    }

    if (!number) {
        Card->hide();
        return;
    }
    const QString text = model->Card(number, Speed.TicksPerEvent()).join(QLatin1Char('\n'));
    if (Card->text() != text) {
        Card->setText(text);
        Card->adjustSize();
        AnnounceCard({number, train.Segment, train.Dir, train.HeadsFor});
    }
    PlaceCard();
    Card->show();
}

// The card changes every tick: told each time, a screen reader would hear
// nothing else.
void TFollowedTrain::AnnounceCard(const TGist& gist)
{
    if (gist == AnnouncedGist && SinceAnnounced.isValid() && SinceAnnounced.elapsed() < AnnounceEvery)
        return;
    QAccessibleTextUpdateEvent changed(Card, 0, AnnouncedText, Card->text());
    Announce(&changed);
    AnnouncedText = Card->text();
    AnnouncedGist = gist;
    SinceAnnounced.start();
}

void TFollowedTrain::ShowOnMap(const TRect& mapArea)
{
    if (!mapArea.IsEmpty())
        Map->update(View.FrameToBox(FrameArea(View.Frame(), mapArea)));
}

void TFollowedTrain::PaintRing(QPaintEvent*)
{
    const TTrafficModel* trains = Traffic.Trains();
    if (RingShown.IsEmpty() || !trains)
        return;
    // The ring is drawn on a copy of the frame's pixels under it, in frame
    // pixels, and that patch is copied to the screen pixel for pixel as the
    // frame is: the screen shows exactly the frame with the ring on it.
    const QImage& frame = trains->Frame();
    const TFrameView view = View.Frame();
    const TTrainView train = trains->Train(Selection.Selected());
    const TRingedDot dot{train.Dot, train.ScreenDotCentre};
    const TRect box = IntersectRect(FrameArea(view, SelectionRingArea(dot, view)), Bounds(0, 0, frame.width(), frame.height()));
    if (box.IsEmpty())
        return;
    QImage patch = frame.copy(box.Left, box.Top, box.Width(), box.Height());
    QPainter onPatch(&patch);
    onPatch.translate(-box.Left - view.Origin.x(), -box.Top - view.Origin.y());
    DrawSelectionRing(onPatch, dot, view);
    onPatch.end();
    const double ratio = View.DevicePixelRatio;
    QPainter(Map)
        .drawImage(QRectF(box.Left / ratio, box.Top / ratio, box.Width() / ratio, box.Height() / ratio), patch);
}

void TFollowedTrain::PlaceCard()
{
    const int number = Selection.Selected();
    const TTrafficModel* trains = Traffic.Trains();
    if (!number || !trains)
        return;
    // The corner farthest from the train as the map shows it, so that the
    // card never hides it.
    const QRect map = Map->geometry();
    const QSize mapSize = View.Zoom == 1 ? trains->MapSize() : map.size();
    const TRect dot = trains->Train(number).Dot;
    const QPointF centre((dot.Left + dot.Right) / 2.0, (dot.Top + dot.Bottom) / 2.0);
    // Told in map pixels unzoomed, which stay true while the map's scale
    // changes.
    const QPointF shown = View.Zoom == 1 ? centre : View.BoxAt(centre);
    const double x = shown.x();
    const double y = shown.y();
    bool right = x < mapSize.width() / 2.0;
    bool bottom = y < mapSize.height() / 2.0;
    const auto corner = [&] {
        return bottom ? (right ? Qt::BottomRightCorner : Qt::BottomLeftCorner)
                      : (right ? Qt::TopRightCorner : Qt::TopLeftCorner);
    };
    // Where that corner is taken, the next farthest: the card keeps the side
    // the train stands farther from, in proportion to the map, and moves
    // along it.
    if (CornerTaken() == corner()) {
        const double across = (right ? mapSize.width() - x : x) / mapSize.width();
        const double down = (bottom ? mapSize.height() - y : y) / mapSize.height();
        (across < down ? right : bottom) = !(across < down ? right : bottom);
    }
    const int left = right ? map.right() - CardMargin - Card->width() + 1 : map.left() + CardMargin;
    const int top = bottom ? map.bottom() - CardMargin - Card->height() + 1 : map.top() + CardMargin;
    if (Card->pos() != QPoint(left, top))
        Card->move(left, top);
}

}  // namespace Mivel
