#include "app/WaylandSplash.h"

#include "app/Unit2.h"

#include <QGuiApplication>
#include <QWindow>

namespace Mivel {

void AttachSplash(TForm2& splash, QWidget& mainWindow)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Qt's Wayland client maps a tool tip with a transient parent to a
    // popup placed relative to that parent.
    splash.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    splash.winId();  // makes the window handle that takes the parent
    splash.windowHandle()->setTransientParent(mainWindow.windowHandle());
    // The popup's offset is taken from the parent's window geometry; the
    // widget's position is only the one it asked for, which Wayland ignores.
    const QRect over = mainWindow.windowHandle()->geometry();
    splash.move(over.x() + (over.width() - splash.width()) / 2, over.y() + (over.height() - splash.height()) / 2);
}

}  // namespace Mivel
