#include "Notice.h"

TNotice* TNotice::Post(QWidget* map, const QString& text)
{
    // Found by name: to Qt's own casts it is just a QLabel.
    if (auto* earlier = dynamic_cast<TNotice*>(map->parentWidget()->findChild<QLabel*>(QStringLiteral("Notice")))) {
        earlier->setObjectName(QString());
        earlier->hide();
        earlier->deleteLater();
    }
    return new TNotice(map, text);
}

TNotice::TNotice(QWidget* map, const QString& text) : TOverlayLabel(map->parentWidget())
{
    // The text is set only now that this is a notice: assistive technology
    // takes its role from the first look at it.
    setObjectName(QStringLiteral("Notice"));
    setAccessibleName(text);
    setText(text);
    setMargin(6);
    setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 190); color: white; border-radius: 4px;"));
    adjustSize();
    // Centred at the bottom of the map, and lifted clear of any label
    // already over it there, such as a selected train's card in a corner.
    QRect place(0, 0, width(), height());
    place.moveCenter(map->geometry().center());
    place.moveBottom(map->geometry().bottom() - 8);
    for (const QLabel* other : map->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->isVisible() && dynamic_cast<const TOverlayLabel*>(other) &&
            place.intersects(other->geometry()))
            place.moveBottom(other->geometry().top() - 8);
    }
    move(place.topLeft());
    HideTimer.setSingleShot(true);
    HideTimer.setInterval(ShownFor);
    connect(&HideTimer, &QTimer::timeout, this, &QWidget::hide);
    show();
    HideTimer.start();
}
