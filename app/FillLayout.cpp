/*
 * Watches the scroll area's viewport and window, and places the map and the column again on each
 * viewport resize. The constructor records current positions as the design places, so it must run
 * before anything is moved and once the scroll area is in its window. Arrange starts from those
 * records, not from the last layout, so rounding doesn't build up.
 */
#include "FillLayout.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <cmath>

TFillLayout::TFillLayout(QScrollArea* scroller, QWidget* client, QWidget* map, const std::vector<QWidget*>& column)
    : QObject(scroller),
      Viewport(scroller->viewport()),
      Window(scroller->window()),
      Client(client),
      Map(map),
      MapDesignPlace(map->pos()),
      MapDesignSize(map->size())
{
    for (QWidget* widget : column)
        Column.emplace_back(widget, widget->pos());
    Viewport->installEventFilter(this);
    Window->installEventFilter(this);
}

bool TFillLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Viewport && event->type() == QEvent::Resize)
        Arrange(static_cast<QResizeEvent*>(event)->size());
    // A screen of another pixel density shows the same layout in more or
    // fewer device pixels.
    if (watched == Window && event->type() == QEvent::ScreenChangeInternal && OnScaleChanged)
        OnScaleChanged();
    // False passes the event on, so the widgets still handle it themselves.
    return false;
}

void TFillLayout::Arrange(QSize viewport)
{
    double scale = 1;
    QPoint mapPlace = MapDesignPlace;
    QSize mapSize = MapDesignSize;
    QPoint columnShift;
    QSize client = ControlsExtent;
    if (viewport.width() >= DesignSize.width() && viewport.height() >= DesignSize.height()) {
        // The room the map had at the design size, grown by what the window grew.
        const QSize room = MapDesignSize + (viewport - DesignSize);
        // The tighter side sets the scale. Say the map is 400 by 400 and the viewport 1062 by 907:
        // the room is 600 by 700, the scale min(1.5, 1.75) = 1.5 and the map 600 by 600. The spare
        // 0 by 100 moves the map 50 down; the column moves 200 right and 150 down.
        scale = std::min(double(room.width()) / MapDesignSize.width(), double(room.height()) / MapDesignSize.height());
        mapSize = QSize(static_cast<int>(std::ceil(MapDesignSize.width() * scale)),
                        static_cast<int>(std::ceil(MapDesignSize.height() * scale)));
        // The map and the column beside it stand together in the middle.
        const QSize spare = room - mapSize;
        mapPlace += QPoint(spare.width() / 2, spare.height() / 2);
        columnShift = QPoint(mapSize.width() - MapDesignSize.width() + spare.width() / 2,
                             (viewport.height() - DesignSize.height()) / 2);
        client = viewport;
    }
    Client->setFixedSize(client);
    for (const auto& [widget, place] : Column)
        widget->move(place + columnShift);
    Map->setGeometry(QRect(mapPlace, mapSize));
    // Done last, so that the callback finds the new scale and the map already at its new size.
    if (scale != Scale) {
        Scale = scale;
        if (OnScaleChanged)
            OnScaleChanged();
    }
}
