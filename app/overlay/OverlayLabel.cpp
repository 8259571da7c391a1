#include "app/overlay/OverlayLabel.h"

#include <QMoveEvent>

namespace Mivel {

void TOverlayLabel::hideEvent(QHideEvent* event)
{
    Uncover(geometry());
    QLabel::hideEvent(event);
}

void TOverlayLabel::moveEvent(QMoveEvent* event)
{
    if (isVisible())
        Uncover(QRect(event->oldPos(), size()));
    QLabel::moveEvent(event);
}

// The widgets under the area paint it again themselves: an update of the
// parent alone leaves out what this label still covers while it hides.
void TOverlayLabel::Uncover(const QRect& area)
{
    // Once the label is out of the way: while it still covers the area, Qt
    // leaves out of the repaint what lies under it.
    if (!parentWidget())
        return;
    for (QObject* sibling : parentWidget()->children()) {
        auto* under = qobject_cast<QWidget*>(sibling);
        if (under && under != this && under->isVisible() && under->geometry().intersects(area))
            under->update(area.translated(-under->pos()).adjusted(-2, -2, 2, 2));
    }
}

}  // namespace Mivel
