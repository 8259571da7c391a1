#include "app/feed/TitleRoom.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Mivel {

namespace {

// What a title bar takes beside its title, in lines of its font: the icon,
// the buttons and the margins.
constexpr int TitleBarRoom = 8;

}  // namespace

void MakeRoomForTitle(QWidget& window)
{
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int room = title.horizontalAdvance(window.windowTitle()) + TitleBarRoom * title.height();
    window.setMinimumWidth(
        std::max(window.minimumSizeHint().width(), std::min(room, window.screen()->availableGeometry().width())));
}

}  // namespace Mivel
