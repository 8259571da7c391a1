#include "app/layout/FillLayout.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Mivel {

TFillLayout::TFillLayout(QScrollArea* scroller, QWidget* client, QWidget* map, const std::vector<QWidget*>& column)
    : QObject(scroller),
      Viewport(scroller->viewport()),
      Window(scroller->window()),
      Client(client),
      Map(map),
      MapDesignPlace(map->pos()),
      MapDesignSize(map->size()),
      MapSize(MapDesignSize),
      MapBaseSize(MapDesignSize)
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
    return false;
}

void TFillLayout::SetBelow(QWidget* widget, int height)
{
    Below = widget;
    BelowHeight = height;
    Arrange(Viewport->size());
}

int TFillLayout::BelowBand() const
{
    // The gap is the window's own margin under the controls.
    return Below && !Below->isHidden() ? BelowHeight + DesignSize.height() - ControlsExtent.height() : 0;
}

void TFillLayout::SetMap(QSize size, double scale)
{
    MapSize = size;
    BaseScale = scale;
    MapBaseSize = QSize(static_cast<int>(std::ceil(size.width() * scale)),
                        static_cast<int>(std::ceil(size.height() * scale)));
    Arrange(Viewport->size());
}

void TFillLayout::AddToColumn(QWidget* widget)
{
    Column.emplace_back(widget, widget->pos());
    Arrange(Viewport->size());
}

QSize TFillLayout::BaseSize() const
{
    const int mapBottom = MapDesignPlace.y() + MapBaseSize.height() + DesignSize.height() - ControlsExtent.height();
    return {DesignSize.width() + ColumnOffset(), std::max(DesignSize.height(), mapBottom + BelowBand())};
}

double TFillLayout::FitScale(QSize size, QSize room) const
{
    // What the window holds beside the map at the design size.
    const QSize around = DesignSize - MapDesignSize + QSize(0, BelowBand());
    return std::min({1.0, double(room.width() - around.width()) / size.width(),
                     double(room.height() - around.height()) / size.height()});
}

void TFillLayout::Arrange(QSize viewport)
{
    const QSize base = BaseSize();
    const int gap = DesignSize.height() - ControlsExtent.height();
    double scale = BaseScale;
    QPoint mapPlace = MapDesignPlace;
    QSize mapSize = MapBaseSize;
    QPoint columnShift(ColumnOffset(), 0);
    QSize client(ControlsExtent.width() + ColumnOffset(), base.height() - DesignSize.height() + ControlsExtent.height());
    int besideWidth = 0;  // the widget below's width beside the map; 0 under it
    if (viewport.width() >= base.width() && viewport.height() >= base.height()) {
        // The room the map had at the base size, grown by what the window grew.
        const QSize room = MapBaseSize + (viewport - base);
        const double grown = std::min(double(room.width()) / MapBaseSize.width(),
                                      double(room.height()) / MapBaseSize.height());
        scale = BaseScale * grown;
        // The widget below goes beside the map when that shows the map
        // larger and leaves it the design map's width: a tall map on a wide
        // screen would leave most of its width empty, and the chart under it
        // as narrow as the map. Beside, the height it had goes to the map.
        double besideScale = 0;
        if (BelowShown())
            besideScale = std::min(double(room.width() - gap - MapDesignSize.width()) / MapSize.width(),
                                   double(room.height() + BelowBand()) / MapSize.height());
        if (besideScale > scale)
            scale = besideScale;
        mapSize = QSize(static_cast<int>(std::ceil(MapSize.width() * scale)),
                        static_cast<int>(std::ceil(MapSize.height() * scale)));
        QSize content = mapSize;
        if (besideScale == scale) {
            besideWidth = room.width() - mapSize.width() - gap;
            content = QSize(room.width(), mapSize.height() - BelowBand());
        }
        // The map and the column beside it stand together in the middle.
        const QSize spare = room - content;
        mapPlace += QPoint(spare.width() / 2, spare.height() / 2);
        columnShift = QPoint(content.width() - MapDesignSize.width() + spare.width() / 2,
                             (viewport.height() - base.height()) / 2);
        client = viewport;
    }
    Client->setFixedSize(client);
    for (const auto& [widget, place] : Column)
        widget->move(place + columnShift);
    Map->setGeometry(QRect(mapPlace, mapSize));
    // Hidden, it stands where it would show under the map as it is now, so
    // that it knows its width before it shows.
    if (Below && besideWidth > 0)
        Below->setGeometry(mapPlace.x() + mapSize.width() + gap, mapPlace.y(), besideWidth, mapSize.height());
    else if (Below)
        Below->setGeometry(mapPlace.x(), mapPlace.y() + mapSize.height() + gap, mapSize.width(), BelowHeight);
    if (scale != Scale) {
        Scale = scale;
        if (OnScaleChanged)
            OnScaleChanged();
    }
}

}  // namespace Mivel
