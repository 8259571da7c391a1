#include "app/sight/WindowSight.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace Mivel {

TWindowSight::TWindowSight(QWidget& window) : QObject(&window), Window(&window)
{
    Window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TWindowSight::~TWindowSight()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TWindowSight::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == Window && type == QEvent::WinIdChange)
        Watch();
    else if (watched == Window && (type == QEvent::WindowStateChange || type == QEvent::Show || type == QEvent::Hide))
        Update();
    else if (watched == Handle && type == QEvent::Expose) {
        BeenSeen = BeenSeen || Handle->isExposed();
        Update();
    }
    return false;
}

// Takes the window's native window as it is made, and asks the X server, if
// there is one, to say how much of it other windows cover.
void TWindowSight::Watch()
{
    Handle = Window->windowHandle();
    if (Handle)
        Handle->installEventFilter(this);
    // Other platforms, offscreen among them, may speak X without showing
    // their windows there.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !Window->internalWinId())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(Window->internalWinId());
    xcb_get_window_attributes_reply_t* const attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    if (!attributes)
        return;
    // Added to the events Qt selected itself.
    const std::uint32_t events = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);
}

bool TWindowSight::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
        return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    if (visibility->window == Window->internalWinId()) {
        Covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
        Update();
    }
    return false;
}

void TWindowSight::Update()
{
    const bool out = BeenSeen && Window->isVisible()
                     && (Window->isMinimized() || !Handle || !Handle->isExposed() || Covered);
    if (out == Out)
        return;
    Out = out;
    // A window being hidden or destroyed is no longer out of sight, but
    // nobody sees it come back.
    if (!Out && Window->isVisible() && OnBackInSight)
        OnBackInSight();
}

}  // namespace Mivel
