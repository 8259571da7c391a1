#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <utility>
#include <vector>

class QScrollArea;
class QWidget;

namespace Mivel {

// Lays the main window out for its size. At the base size and below every
// control stands at its base place and the window scrolls when smaller.
// Larger, the map grows to fill the space left of the panel, keeping its
// proportions, and the panel and buttons keep their size and order, centred
// vertically in a column on its right; what the map's proportions leave
// over is shared out on both sides.
// The base size is the design size for the city map. Another map stands at
// the map's design place at the scale it is given, and the column beside it,
// at the same distance as beside the city map.
// A widget under the map, as wide as the map, takes its height and a gap
// from the map's room while it is shown: the window's base size grows by
// them, and a window that cannot grow shows the map smaller. In a larger
// window it stands beside the map instead, as high as the map and as wide
// as the room the map leaves, where that shows the map larger and leaves
// it at least the design map's width.
class TFillLayout : public QObject {
    Q_OBJECT

public:
    // `client` is the scrolled widget holding `map` and the `column`.
    TFillLayout(QScrollArea* scroller, QWidget* client, QWidget* map, const std::vector<QWidget*>& column);

    // Paint-box pixels per map pixel: the map's base scale up to the base size.
    double WindowScale() const { return Scale; }

    // Lays out for a map of `size` map pixels shown at `scale` at the base size.
    void SetMap(QSize size, double scale);
    // One more widget of the column, at its design place now.
    void AddToColumn(QWidget* widget);
    // `widget`, `height` high, stands under the map, and takes room there
    // whenever it is shown; laid out again by SetMap.
    void SetBelow(QWidget* widget, int height);
    bool BelowShown() const { return BelowBand() > 0; }
    // The window's client area at the base size.
    QSize BaseSize() const;
    // The largest scale, at most 1, at which a map of `size` and the column
    // beside it fit in a client area of `room`.
    double FitScale(QSize size, QSize room) const;

    // When the window's scale changes, or the screen under the window.
    std::function<void()> OnScaleChanged;

    static constexpr QSize DesignSize{862, 607};      // the window's client area
    static constexpr QSize ControlsExtent{849, 595};  // what the controls reach

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange(QSize viewport);
    // How far the column stands right of its design place at the base size.
    int ColumnOffset() const { return MapBaseSize.width() - MapDesignSize.width(); }
    // The height the widget below takes with its gap; 0 while it is hidden.
    int BelowBand() const;

    // Kept apart: events still come while the window is destroyed.
    QWidget* const Viewport;
    QWidget* const Window;
    QWidget* const Client;
    QWidget* const Map;
    const QPoint MapDesignPlace;
    const QSize MapDesignSize;
    std::vector<std::pair<QWidget*, QPoint>> Column;  // each with its design place
    QSize MapSize;      // in map pixels
    double BaseScale = 1;
    QSize MapBaseSize;  // as shown at the base size
    double Scale = 1;
    QWidget* Below = nullptr;
    int BelowHeight = 0;
};

}  // namespace Mivel
