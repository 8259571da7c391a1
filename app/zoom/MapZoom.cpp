/*
 * Turns wheel, mouse and key events on the map into new views. An event filter sends each event it
 * handles to a method whose result says whether the map's own handlers are kept from it. The
 * methods keep no copy of the view: they read the window's current one, work out a frame from it
 * and hand that to ShowMapView. A left press on the running map waits in Held, then becomes either
 * a drag, tracked by PanningFrom, or a click sent on.
 */
#include "app/zoom/MapZoom.h"

#include "app/Application.h"
#include "app/layout/MapView.h"
#include "app/Unit1.h"
#include "display/FrameView.h"
#include "traffic/Traffic.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace Mivel {

namespace {

// A wheel's notch, in eighths of a degree.
constexpr double Notch = 120;

}  // namespace

TMapZoom::TMapZoom(TForm1& window, QWidget* map) : QObject(map), Window(window), Map(map)
{
    Map->installEventFilter(this);
}

void TMapZoom::SetEditing(bool editing)
{
    Editing = editing;
    SpaceHeld = false;
    Held.reset();
    PanningFrom.reset();
    // The editor takes the map's mouse events as it starts: installed again,
    // this filter sees them first.
    Map->installEventFilter(this);
    ShowCursor();
}

void TMapZoom::ZoomIn()
{
    // QRectF keeps the half pixel: a box 101 wide has its middle at 50.5, where QRect would give
    // 50.
    StepAbout(1, QRectF(Map->rect()).center());
}

void TMapZoom::ZoomOut()
{
    StepAbout(-1, QRectF(Map->rect()).center());
}

void TMapZoom::Fit()
{
    Window.ShowMapView({});
}

// At zoom 1.3, log2 times 3 is about 1.14, so the nearest step is 1; one step in gives 2^(2/3),
// about 1.59.
void TMapZoom::StepAbout(int steps, QPointF boxPoint)
{
    // From the nearest step, so that stepping in and out again comes back
    // to the very same zoom.
    const double step = std::round(std::log2(Window.View().Zoom) * StepsToDouble) + steps;
    ZoomAbout(std::exp2(step / StepsToDouble), boxPoint);
}

void TMapZoom::ZoomAbout(double zoom, QPointF boxPoint)
{
    // The pointer comes in box units and the frame counts device pixels: at a ratio of 2, (100,
    // 50) becomes (200, 100).
    const TMapView& view = Window.View();
    Window.ShowMapView(
        ZoomedAbout(view.Frame(), zoom, boxPoint * view.DevicePixelRatio, Window.Traffic().Model().MapSize()));
}

bool TMapZoom::Zoomed() const
{
    return Window.View().Zoom != 1;
}

void TMapZoom::KeepInView(const TRect& area)
{
    const TMapView& view = Window.View();
    if (!Zoomed() || PanningFrom)
        return;
    Window.ShowMapView(KeptInView(view.Frame(), area, FollowMargin, Window.Traffic().Model().MapSize()));
}

bool TMapZoom::eventFilter(QObject* watched, QEvent* event)
{
    // The press that Release sends comes through here too; without the Replaying test it would be
    // held again and never reach the map.
    if (watched != Map || Replaying)
        return false;
    bool handled = false;
    GuardHandler([&] {
        switch (event->type()) {
        case QEvent::Wheel:
            handled = Wheel(static_cast<QWheelEvent*>(event));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            handled = Press(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            handled = Move(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            handled = Release(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            handled = Key(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::FocusOut:
            // The key's release may go to another widget, which would leave Space held for good.
            SpaceHeld = false;
            ShowCursor();
            break;
        default:
            break;
        }
    });
    return handled;
}

bool TMapZoom::Wheel(QWheelEvent* event)
{
    // One notch of 120 multiplies the zoom by 2^(1/3), about 1.26, and three double it. A purely
    // sideways turn is left to the map.
    const int turned = event->angleDelta().y();
    if (turned == 0)
        return false;
    // A touchpad turns by fractions of a notch: the zoom follows them.
    ZoomAbout(Window.View().Zoom * std::exp2(turned / Notch / StepsToDouble), event->position());
    return true;
}

bool TMapZoom::Pans(Qt::MouseButton button) const
{
    if (button == Qt::MiddleButton)
        return true;
    if (button != Qt::LeftButton)
        return false;
    return Editing ? SpaceHeld : Window.View().Zoom != 1;
}

bool TMapZoom::Press(QMouseEvent* event)
{
    if (!Pans(event->button()))
        return false;
    // A left press on the running map may be a click: held back until the
    // pointer moves or the button is let go.
    if (event->button() == Qt::LeftButton && !Editing)
        Held = TPress{event->type(), event->position(), event->globalPosition(), event->modifiers()};
    else
        PanningFrom = event->position();
    ShowCursor();
    return true;
}

bool TMapZoom::Move(QMouseEvent* event)
{
    // The pan starts from the press, not from here, so the map also makes up the distance moved
    // while the press was held.
    if (Held && (event->position() - Held->At).manhattanLength() >= QApplication::startDragDistance()) {
        PanningFrom = Held->At;
        Held.reset();
        ShowCursor();
    }
    if (!PanningFrom)
        return Held.has_value();
    PanTo(event->position());
    return true;
}

bool TMapZoom::Release(QMouseEvent* event)
{
    if (Held && event->button() == Qt::LeftButton) {
        // It did not move: the click it was, for the map's handlers.
        const TPress press = *Held;
        Held.reset();
        Replaying = true;
        QMouseEvent replayed(press.Type, press.At, press.Global, Qt::LeftButton, Qt::LeftButton, press.Modifiers);
        QCoreApplication::sendEvent(Map, &replayed);
        Replaying = false;
        // The real release goes on to the map, completing the click after the replayed press.
        return false;
    }
    // On a release, buttons() lists those still down, so a pan lasts until both left and middle
    // are up.
    if (!PanningFrom || event->buttons() & (Qt::LeftButton | Qt::MiddleButton))
        return PanningFrom.has_value();
    PanningFrom.reset();
    ShowCursor();
    return true;
}

bool TMapZoom::Key(QKeyEvent* event)
{
    if (!Editing || event->key() != Qt::Key_Space)
        return false;
    // Repeats are swallowed but change nothing, so holding Space does not flicker between held and
    // released.
    if (!event->isAutoRepeat()) {
        SpaceHeld = event->type() == QEvent::KeyPress;
        ShowCursor();
    }
    return true;
}

void TMapZoom::PanTo(QPointF boxPoint)
{
    const TMapView& view = Window.View();
    // At a ratio of 1.5, a move of 1 gives 1.5, rounded to 2; PanningFrom advances 1.33, and the
    // next move of 1 gives 1: 3 pixels for 2 in all.
    const QPointF by = (boxPoint - *PanningFrom) * view.DevicePixelRatio;
    const QPoint whole = by.toPoint();
    if (whole.isNull())
        return;
    // What rounding left over moves the map with the next step.
    PanningFrom = *PanningFrom + QPointF(whole) / view.DevicePixelRatio;
    Window.ShowMapView(Panned(view.Frame(), whole, Window.Traffic().Model().MapSize()));
}

void TMapZoom::ShowCursor()
{
    if (PanningFrom)
        Map->setCursor(Qt::ClosedHandCursor);
    else if (Editing && SpaceHeld)
        Map->setCursor(Qt::OpenHandCursor);
    else
        Map->unsetCursor();
}

}  // namespace Mivel
