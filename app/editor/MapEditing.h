#pragma once

#include "app/editor/EditDocument.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <optional>

class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QWidget;

namespace Mivel {

class TStationNameEdit;
struct TMapView;

// Editing on the map, with the mouse and from the keyboard. A click on empty
// map adds a vertex after the selected one (at the end when none is), and a
// click on the selected line's path puts one there; a vertex is dragged,
// snapping to other lines' vertices, or kept to multiples of 45° with
// Shift; a double click makes a station, or renames it, in place; a right
// click offers the vertex's actions and undo and redo. Delete or Backspace
// removes the selected vertex, the arrows move it, Insert adds one after
// it, Tab and Shift+Tab select the next and previous, Enter names it.
class TMapEditing : public QObject {
    Q_OBJECT

public:
    TMapEditing(TEditDocument& document, const TMapView& view, QWidget* map);
    ~TMapEditing() override;

    // The actions on the selected vertex and line, as the menu offers them.
    void NameStation();
    void RemoveStation();
    void RemoveVertex();
    void ToggleLoop();
    void InsertVertexAfter();
    // The menu for the selected vertex, at `at` on the map box.
    void ShowMenu(QPoint at);

    // Whether a station's name is being typed.
    bool Naming() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TDrag {
        int Vertex = 0;
        QPoint Pressed;  // on the map box
        bool Moving = false;
        int Merge = 0;
    };

    void Press(QMouseEvent* event);
    void Move(QMouseEvent* event);
    void DoubleClick(QMouseEvent* event);
    bool Key(QKeyEvent* event);
    void ContextMenu(QContextMenuEvent* event);

    // The map point under a point of the map box, whole map pixels, and how
    // far the pointer reaches there.
    TMapPoint MapPointAt(QPoint box) const;
    // The point of the map under `box`, not rounded to its pixel.
    TMapPoint ExactPointAt(QPointF box) const;
    double Reach() const;
    const TFileLine& SelectedLine() const;
    // Where the dragged or arrowed vertex may go from `wanted`.
    TMapPoint Placed(int vertex, TMapPoint wanted, bool alongOctant, bool snap) const;
    void MoveTo(int vertex, TMapPoint point, int merge);
    void Select(int vertex);
    void StartDrag(int vertex, QPoint pressed);
    // Says how many trips removing the station on `vertex` changed.
    void TellRemovedStops(const TFileLine& before, const TFileLine& after, int vertex);
    QPoint BoxPointOf(int vertex) const;

    TEditDocument& Document;
    const TMapView& View;
    QWidget* const Map;
    std::optional<TDrag> Drag;
    int NextMerge = 0;
    QPointer<TStationNameEdit> NameBox;
    QPointer<QMenu> Menu;
};

}  // namespace Mivel
