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

void TNotice::Show(const QString& text)
{
    setText(text);
    adjustSize();
    // Bottom left of the map, wherever the map is now.
    move(Map->x() + 8, Map->geometry().bottom() - height() - 8);
    show();
    raise();
    HideTimer.start();
}
