#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <utility>
#include <vector>

class QScrollArea;
class QWidget;

// Lays the main window out for its size. At the design size and below every
// control stands at its design place and the window scrolls when smaller.
// Larger, the map grows to fill the space left of the panel, keeping its
// proportions, and the panel and buttons keep their size and order, centred
// vertically in a column on its right; what the map's proportions leave
// over is shared out on both sides.
class TFillLayout : public QObject {
public:
    // `client` is the scrolled widget holding `map` and the `column`.
    TFillLayout(QScrollArea* scroller, QWidget* client, QWidget* map, const std::vector<QWidget*>& column);

    // Paint-box pixels per map pixel: 1 up to the design size.
    double WindowScale() const { return Scale; }

    // When the window's scale changes, or the screen under the window.
    std::function<void()> OnScaleChanged;

    static constexpr QSize DesignSize{862, 607};      // the window's client area
    static constexpr QSize ControlsExtent{849, 595};  // what the controls reach

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange(QSize viewport);

    // Kept apart: events still come while the window is destroyed.
    QWidget* const Viewport;
    QWidget* const Window;
    QWidget* const Client;
    QWidget* const Map;
    const QPoint MapDesignPlace;
    const QSize MapDesignSize;
    std::vector<std::pair<QWidget*, QPoint>> Column;  // each with its design place
    double Scale = 1;
};
