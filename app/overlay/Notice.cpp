#include "app/overlay/Notice.h"

#include <QEvent>
#include <QMetaObject>

namespace Mivel {

TNotice* TNotice::Post(QWidget* map, const QString& text)
{
    for (TNotice* earlier : map->parentWidget()->findChildren<TNotice*>(Qt::FindDirectChildrenOnly)) {
        earlier->hide();
        earlier->deleteLater();
    }
    return new TNotice(map, text);
}

TNotice* TNotice::Latest(const QWidget* map)
{
    // Children keep the order they were made in.
    const QList<TNotice*> notices = map->parentWidget()->findChildren<TNotice*>(Qt::FindDirectChildrenOnly);
    return notices.isEmpty() ? nullptr : notices.back();
}

TNotice::TNotice(QWidget* map, const QString& text) : TOverlayLabel(map->parentWidget()), Map(map)
{
    // The text is set only now that this is a notice: assistive technology
    // takes its role from the first look at it.
    setAccessibleName(text);
    setText(text);
    setMargin(6);
    setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 190); color: white; border-radius: 4px;"));
    adjustSize();
    Place();
    Map->installEventFilter(this);
    HideTimer.setSingleShot(true);
    HideTimer.setInterval(ShownFor);
    connect(&HideTimer, &QTimer::timeout, this, &QWidget::hide);
    show();
    HideTimer.start();
}

bool TNotice::eventFilter(QObject* watched, QEvent* event)
{
    // Placed once the map's change is over, when the other labels over it,
    // which this one keeps clear of, have taken their new places too.
    if (watched == Map && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        QMetaObject::invokeMethod(this, &TNotice::Place, Qt::QueuedConnection);
    return false;
}

void TNotice::Place()
{
    QRect place(0, 0, width(), height());
    place.moveCenter(Map->geometry().center());
    place.moveBottom(Map->geometry().bottom() - 8);
    for (const TOverlayLabel* other : Map->parentWidget()->findChildren<TOverlayLabel*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->isVisible() && place.intersects(other->geometry()))
            place.moveBottom(other->geometry().top() - 8);
    }
    move(place.topLeft());
}

}  // namespace Mivel
