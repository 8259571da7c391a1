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
    // Bottom left of the map.
    move(map->x() + 8, map->geometry().bottom() - height() - 8);
    HideTimer.setSingleShot(true);
    HideTimer.setInterval(ShownFor);
    connect(&HideTimer, &QTimer::timeout, this, &QWidget::hide);
    show();
    HideTimer.start();
}
