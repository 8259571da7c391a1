#include "tests/app/ScreenReadBack.h"

#include "app/follow/FollowedTrain.h"
#include "app/overlay/OverlayLabel.h"
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "display/SelectionRing.h"
#include "tests/app/WindowAccess.h"
#include "traffic/Traffic.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <cstdint>

namespace Mivel {

namespace {

// Whether a round of event processing did anything that may change what the
// screen shows: a timer that fired (a notice that hides itself, a tick), a
// widget shown or hidden, a repaint asked for or done.
class TActivityWatch : public QObject {
public:
    TActivityWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~TActivityWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Timer: case QEvent::UpdateRequest: case QEvent::Paint: case QEvent::Show: case QEvent::Hide:
            Active = true;
            break;
        default: break;
        }
        return false;
    }

    bool Active = false;
};

}  // namespace

void Settle(TForm1& form)
{
    // A map being edited has no trains, and nothing ticks.
    const auto ticks = [&form] {
        const TTrafficModel* trains = form.Traffic().Trains();
        return trains ? trains->Ticks() : 0;
    };
    // Until a round finds nothing to do: on a loaded machine a timer of the
    // window (a notice's, say) may fire in any round, and what it changes is
    // drawn in the next.
    TActivityWatch watch;
    std::uint64_t before = 0;
    do {
        watch.Active = false;
        before = ticks();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } while (ticks() != before || watch.Active);
}

QImage OnScreen(TForm1& form)
{
    const QPoint origin = form.PaintBox1->mapTo(&form, QPoint(0, 0));
    QImage screen = QGuiApplication::primaryScreen()
                        ->grabWindow(form.winId(), origin.x(), origin.y(), form.PaintBox1->width(),
                                     form.PaintBox1->height())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
    screen.setDevicePixelRatio(1);  // compared and painted on in its own pixels
    return screen;
}

QImage FrameWithRing(const TForm1& form)
{
    const TTrafficModel& model = *form.Traffic().Trains();
    QImage expected = model.Frame().convertToFormat(QImage::Format_RGB32);
    if (const int number = FollowOf(form).Selection.Selected()) {
        QPainter painter(&expected);
        painter.translate(-form.View().Origin);
        const TTrainView train = model.Train(number);
        DrawSelectionRing(painter, {train.Dot, train.ScreenDotCentre}, form.View().Frame());
    }
    return expected;
}

void CoverWidgetsOverTheMap(const TForm1& form, QImage& screen, QImage& expected)
{
    // The card, the notice and the clock.
    for (const TOverlayLabel* over : form.findChildren<TOverlayLabel*>()) {
        if (!over->isVisible())
            continue;
        const TRect onMap = form.View().BoxToFrame(over->geometry().translated(-form.PaintBox1->pos()));
        const QRect box(onMap.Left, onMap.Top, onMap.Width(), onMap.Height());
        QPainter(&screen).fillRect(box, Qt::cyan);
        QPainter(&expected).fillRect(box, Qt::cyan);
    }
}

QPoint DotOnScreen(const TForm1& form, int number)
{
    const TRect dot = form.Traffic().Trains()->Train(number).Dot;
    const QPointF box = form.View().BoxAt(QPointF(dot.Left + 3, dot.Top + 3));
    return QPoint(static_cast<int>(box.x()), static_cast<int>(box.y()));
}

}  // namespace Mivel
