#include "app/layout/FrameWatch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace Mivel {

TFrameWatch::TFrameWatch(QWidget* window) : QObject(window), Window(window)
{
    Window->installEventFilter(this);
}

bool TFrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Window && event->type() == QEvent::Show) {
        Waiting = true;
        // The frame comes with the window manager's answer, which the
        // platform window hears of, not the widget.
        if (QWindow* handle = Window->windowHandle())
            handle->installEventFilter(this);
    }
    // X tells the frame by a property and a reparenting that reach the
    // widget as no event of their own: each event that follows them asks.
    if (Waiting && Window->isVisible() && Window->frameGeometry() != Window->geometry()) {
        Waiting = false;
        emit FrameKnown();
    }
    return false;
}

}  // namespace Mivel
