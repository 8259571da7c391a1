#include "Notice.h"

TNotice::TNotice(QWidget* map) : QLabel(map->parentWidget()), Map(map)
{
    setObjectName(QStringLiteral("Notice"));
    setMargin(6);
    setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 190); color: white; border-radius: 4px;"));
    hide();
    HideTimer.setSingleShot(true);
    HideTimer.setInterval(ShownFor);
    connect(&HideTimer, &QTimer::timeout, this, &QWidget::hide);
}

TNotice* TNotice::Over(QWidget* map)
{
    // Found by name: to Qt's own casts it is just a QLabel.
    if (auto* notice = dynamic_cast<TNotice*>(map->parentWidget()->findChild<QLabel*>(QStringLiteral("Notice"))))
        return notice;
    return new TNotice(map);
}

void TNotice::Show(const QString& text)
{
    setText(text);
    setAccessibleName(text);
    adjustSize();
    // Bottom left of the map, wherever the map is now.
    move(Map->x() + 8, Map->geometry().bottom() - height() - 8);
    show();
    raise();
    HideTimer.start();
}
