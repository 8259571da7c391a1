#pragma once

#include "display/Rect.h"

#include <QEvent>
#include <QObject>
#include <QPointF>

#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace Mivel {

class TForm1;

// Zooming in on the map and moving about it. The wheel zooms about the
// pointer, from the whole map to MaxZoom times it; the keys zoom about the
// map's middle, and show the whole map again. Zoomed in, dragging the map
// moves it, and a click that does not move stays a click, on a train or on
// the empty map. While the map is edited, a left drag is the editor's: the
// map moves with the middle button, or with Space held.
class TMapZoom : public QObject {
    Q_OBJECT

public:
    TMapZoom(TForm1& window, QWidget* map);

    void ZoomIn();
    void ZoomOut();
    void Fit();
    // Whether the map is edited now.
    void SetEditing(bool editing);
    // Moves the view, if need be, to keep map pixels `area` (a train
    // followed) well inside it; never while the user moves it.
    void KeepInView(const TRect& area);
    // Whether the view shows less than the whole map, and so may need moving.
    bool Zoomed() const;

    // Zoom steps: three to double, nine from the whole map to the closest.
    static constexpr int StepsToDouble = 3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A left press held back while it may yet become a drag.
    struct TPress {
        QEvent::Type Type;
        QPointF At;
        QPointF Global;
        Qt::KeyboardModifiers Modifiers;
    };

    void ZoomAbout(double zoom, QPointF boxPoint);
    void StepAbout(int steps, QPointF boxPoint);
    bool Wheel(QWheelEvent* event);
    bool Press(QMouseEvent* event);
    bool Move(QMouseEvent* event);
    bool Release(QMouseEvent* event);
    bool Key(QKeyEvent* event);
    void PanTo(QPointF boxPoint);
    // Whether a press of `button` moves the map rather than whatever else
    // it does there.
    bool Pans(Qt::MouseButton button) const;
    void ShowCursor();

    static constexpr double FollowMargin = 0.1;  // of the map's width and height

    TForm1& Window;
    QWidget* const Map;
    bool Editing = false;
    bool SpaceHeld = false;
    std::optional<TPress> Held;
    std::optional<QPointF> PanningFrom;  // where the pointer last was while the map moves with it
    bool Replaying = false;  // a held press sent on, for the map's own handlers
};

}  // namespace Mivel
