/*
 * Turns mouse, keyboard and menu input on the map widget into edits of the selected line. The
 * event filter passes events to handlers, which ask free functions for a changed copy of the file;
 * those give nothing when the edit cannot be made, and then the document stays as it is. A copy
 * that was made goes to Document.Change with the undo text and the selection to show afterwards.
 * Positions arrive in box pixels and are turned into map coordinates through View before they are
 * compared or stored. A press starts a drag, and its moves share one merge key so that they undo
 * together.
 */
#include "app/editor/MapEditing.h"

#include "app/Application.h"
#include "app/editor/EditedMap.h"
#include "app/editor/StationNameEdit.h"
#include "app/layout/MapView.h"
#include "edit/EditGeometry.h"
#include "edit/FileEdits.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Mivel {

namespace {

// How far a vertex added from the keyboard lands from the one before it.
constexpr double KeyboardStep = 20;

}  // namespace

TMapEditing::TMapEditing(TEditDocument& document, const TMapView& view, QWidget* map)
    : QObject(map), Document(document), View(view), Map(map)
{
    Map->installEventFilter(this);
}

TMapEditing::~TMapEditing()
{
    // Both are children of the map, not of this object, and would otherwise stay up over a map no
    // longer edited.
    delete NameBox;
    delete Menu;
}

bool TMapEditing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Map)
        return false;
    // Mouse and menu events count as handled even when the handler finds nothing to do, so the map
    // does not act on them as well. Key answers for itself, and the keys it leaves go on to the
    // map.
    bool handled = true;
    GuardHandler([&] {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            Press(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            Move(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            // The merge key goes with the drag, so the next drag is an undo step of its own.
            Drag.reset();
            break;
        case QEvent::MouseButtonDblClick:
            DoubleClick(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::KeyPress:
            handled = Key(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::ContextMenu:
            ContextMenu(static_cast<QContextMenuEvent*>(event));
            break;
        default:
            handled = false;
        }
    });
    return handled;
}

bool TMapEditing::Naming() const
{
    // A box done with is hidden at once and deleted later.
    return NameBox && NameBox->isVisible();
}

// In whole map coordinates, for placing vertices.
TMapPoint TMapEditing::MapPointAt(QPoint box) const
{
    const QPoint point = View.MapPointAt(box);
    return {static_cast<double>(point.x()), static_cast<double>(point.y())};
}

// Left unrounded for measuring against Reach, where rounding to a whole map point could carry the
// pointer across the limit.
TMapPoint TMapEditing::ExactPointAt(QPointF box) const
{
    const QPointF point = View.MapAt(box);
    return {point.x(), point.y()};
}

// The reach is fixed in box pixels and wanted in map units: when BoxScale doubles, the result
// halves, and the area that catches the pointer looks the same on screen.
double TMapEditing::Reach() const
{
    return TEditedMap::Reach / View.BoxScale();
}

// The selection's line must be a valid index. The reference leads into the document's file, so
// whatever is needed after a Document.Change has to be copied first.
const TFileLine& TMapEditing::SelectedLine() const
{
    return Document.File().Lines[static_cast<std::size_t>(Document.Selection().Line)];
}

QPoint TMapEditing::BoxPointOf(int vertex) const
{
    const TMapPoint& point = SelectedLine().Vertices[static_cast<std::size_t>(vertex)];
    const QPointF box = View.BoxAt({point.X, point.Y});
    return {static_cast<int>(std::lround(box.x())), static_cast<int>(std::lround(box.y()))};
}

void TMapEditing::Select(int vertex)
{
    Document.Select({Document.Selection().Line, vertex});
}

void TMapEditing::StartDrag(int vertex, QPoint pressed)
{
    // The third value, Moving, starts false: a press alone moves nothing. A fresh merge key keeps
    // this drag apart from the one before.
    Drag = TDrag{vertex, pressed, false, NextMerge++};
}

// What lies under the pointer decides, in this order: a vertex is selected, a segment gets a
// vertex inserted, and free ground gets one added. Vertices have to come first because the ends of
// a segment lie on them.
void TMapEditing::Press(QMouseEvent* event)
{
    Map->setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint box = event->position().toPoint();
    const TMapPoint exact = ExactPointAt(event->position());
    const int line = Document.Selection().Line;
    const TFileLine& selected = SelectedLine();
    if (const std::optional<int> vertex = VertexNear(selected.Vertices, exact, Reach())) {
        Select(*vertex);
        StartDrag(*vertex, box);
        return;
    }
    const TMapPoint point = MapPointAt(box);
    if (const std::optional<int> segment = SegmentNear(selected, exact, Reach())) {
        // Segment 2 runs from vertex 2 to vertex 3, so the new vertex takes index 3 and the later
        // ones move up.
        const int at = *segment + 1;
        if (const auto changed = InsertVertex(Document.File(), line, at, point)) {
            Document.Change(tr("Insert a vertex"), *changed, {line, at});
            StartDrag(at, box);
        }
        // Also reached when the insertion was refused, so that a press on a segment does not add a
        // vertex elsewhere in the line.
        return;
    }
    const int selectedVertex = Document.Selection().Vertex;
    // With five vertices, a selected vertex 1 gives index 2, and no selection gives 5, the end of
    // the line.
    const int at = selectedVertex >= 0 ? selectedVertex + 1 : static_cast<int>(selected.Vertices.size());
    const TMapPoint placed = SnapTarget(Document.File(), line, point, Reach()).value_or(point);
    if (const auto changed = InsertVertex(Document.File(), line, at, placed)) {
        Document.Change(tr("Add a vertex"), *changed, {line, at});
        StartDrag(at, box);
    }
}

TMapPoint TMapEditing::Placed(int vertex, TMapPoint wanted, bool alongOctant, bool snap) const
{
    const TFileLine& line = SelectedLine();
    const TLineFile& file = Document.File();
    TMapPoint point = wanted;
    const int count = static_cast<int>(line.Vertices.size());
    // The vertex before it; for the first vertex of an open line, the one after.
    const int anchor = vertex > 0 ? vertex - 1 : line.Loop ? count - 1 : 1;
    // A lone vertex has no neighbour to line up with, and the anchor index 1 would lie past its
    // end. Otherwise, with five vertices, vertex 3 is anchored to 2, and vertex 0 to 4 in a loop
    // or to 1 in an open line.
    if (alongOctant && count > 1)
        point = AlongOctant(line.Vertices[static_cast<std::size_t>(anchor)], point);
    else if (snap)
        point = SnapTarget(file, Document.Selection().Line, point, Reach()).value_or(point);
    // Applied last, so that it has the final word on the point whether it was snapped, lined up or
    // left alone.
    return OnMap(point, file.MapWidth, file.MapHeight);
}

void TMapEditing::MoveTo(int vertex, TMapPoint point, int merge)
{
    const int line = Document.Selection().Line;
    // When the move is refused the vertex stays at its last accepted place, and a drag simply
    // tries again with the next mouse move.
    if (const auto changed = MoveVertex(Document.File(), line, vertex, point))
        Document.Change(tr("Move a vertex"), *changed, {line, vertex}, merge);
}

void TMapEditing::Move(QMouseEvent* event)
{
    if (!Drag || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint box = event->position().toPoint();
    // A click with a slightly unsteady hand must not move the vertex. Once Moving is set the
    // distance no longer counts, so the vertex can be brought back close to where it was pressed.
    if (!Drag->Moving && (box - Drag->Pressed).manhattanLength() < QApplication::startDragDistance())
        return;
    Drag->Moving = true;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Shift trades snapping for lining up with the neighbour; the two are not combined.
    MoveTo(Drag->Vertex, Placed(Drag->Vertex, MapPointAt(box), shift, !shift), Drag->Merge);
}

void TMapEditing::DoubleClick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const TMapPoint exact = ExactPointAt(event->position());
    // The first press of a double click on free ground may already have added a vertex, which is
    // then found here and named.
    if (const std::optional<int> vertex = VertexNear(SelectedLine().Vertices, exact, Reach())) {
        // No drag may go on under the name box.
        Drag.reset();
        Select(*vertex);
        NameStation();
    }
}

bool TMapEditing::Key(QKeyEvent* event)
{
    // Keypad is masked out because arrow keys can carry it, and Shift because it sets the step and
    // comes with Backtab. With Ctrl, Alt or Meta the key is left to others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    const int vertex = Document.Selection().Vertex;
    const int count = static_cast<int>(SelectedLine().Vertices.size());
    const double step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        RemoveVertex();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Still handled, so that the map does not act on an arrow key when no vertex is selected.
        if (vertex < 0)
            return true;
        const TMapPoint from = SelectedLine().Vertices[static_cast<std::size_t>(vertex)];
        const double dx = event->key() == Qt::Key_Left ? -step : event->key() == Qt::Key_Right ? step : 0;
        const double dy = event->key() == Qt::Key_Up ? -step : event->key() == Qt::Key_Down ? step : 0;
        const TLineFile& file = Document.File();
        // The merge key -1 makes this press an undo step of its own. Map y grows downwards, hence
        // the negative step for Up.
        MoveTo(vertex, OnMap({from.X + dx, from.Y + dy}, file.MapWidth, file.MapHeight), -1);
        return true;
    }
    case Qt::Key_Tab:
        // Goes round the line: of four vertices, 3 is followed by 0, and no selection starts at 0.
        // Tab is used up even without vertices, so it does not move the focus off the map.
        if (count > 0)
            Select(vertex < 0 ? 0 : (vertex + 1) % count);
        return true;
    case Qt::Key_Backtab:
        // The same round backwards: of four vertices, both 0 and no selection lead to 3.
        if (count > 0)
            Select(vertex <= 0 ? count - 1 : vertex - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NameStation();
        return true;
    case Qt::Key_Insert:
        InsertVertexAfter();
        return true;
    default:
        return false;
    }
}

namespace {

// How many of the line's trips stop at the station on `vertex`.
int TripsStoppingOn(const TFileLine& line, int vertex)
{
    const TStation* station = StationOn(line, vertex);
    if (!station)
        return 0;
    // Stops name their station by index, which is the pointer's distance from the start of the
    // array; StationOn must therefore point into this same line. A trip that stops there twice
    // counts once.
    const int index = static_cast<int>(station - line.Stations.data());
    return static_cast<int>(std::count_if(line.Trips.begin(), line.Trips.end(), [index](const TTrip& trip) {
        return std::any_of(trip.Stops.begin(), trip.Stops.end(),
                           [index](const TTripStop& stop) { return stop.Station == index; });
    }));
}

}  // namespace

// The vertex is an index into the line before the change. If 3 of 5 trips stopped there and 4
// trips are left, the message says 3 trips lost the stop and 1 was removed.
void TMapEditing::TellRemovedStops(const TFileLine& before, const TFileLine& after, int vertex)
{
    const int stopping = TripsStoppingOn(before, vertex);
    if (stopping == 0)
        return;
    const int removed = static_cast<int>(before.Trips.size() - after.Trips.size());
    Document.Tell(removed == 0 ? tr("The station's stops are taken out of %1 of the line's trips.").arg(stopping)
                               : tr("The station's stops are taken out of %1 of the line's trips; trips left with "
                                    "one stop, and so removed: %2.")
                                     .arg(stopping)
                                     .arg(removed));
}

void TMapEditing::RemoveVertex()
{
    const TEditSelection selection = Document.Selection();
    if (selection.Vertex < 0)
        return;
    // The qualified name is needed because the method of the same name hides the free function.
    if (const auto changed = Mivel::RemoveVertex(Document.File(), selection.Line, selection.Vertex)) {
        const int count = static_cast<int>(changed->Lines[static_cast<std::size_t>(selection.Line)].Vertices.size());
        // The vertex before the removed one is selected: 3 leads to 2. Removing 0 selects the one
        // that moves into its place, and an emptied line has no selection.
        const int next = count == 0 ? -1 : std::max(selection.Vertex - 1, 0);
        // A copy, because the change below replaces the lines that SelectedLine refers to.
        const TFileLine before = SelectedLine();
        Document.Change(tr("Remove a vertex"), *changed, {selection.Line, next});
        TellRemovedStops(before, changed->Lines[static_cast<std::size_t>(selection.Line)], selection.Vertex);
    }
}

void TMapEditing::InsertVertexAfter()
{
    const TEditSelection selection = Document.Selection();
    const TLineFile& file = Document.File();
    const std::vector<TMapPoint>& vertices = SelectedLine().Vertices;
    const int count = static_cast<int>(vertices.size());
    const int after = selection.Vertex >= 0 ? selection.Vertex : count - 1;
    const int at = after + 1;
    std::vector<TMapPoint> candidates;
    if (count == 0) {
        // The middle of the map, rounded to whole coordinates: 301 by 200 gives (151, 100).
        candidates.push_back({std::round(file.MapWidth / 2.0), std::round(file.MapHeight / 2.0)});
    } else if (at < count) {
        const TMapPoint a = vertices[static_cast<std::size_t>(after)];
        const TMapPoint b = vertices[static_cast<std::size_t>(at)];
        // Halfway to the next vertex: (10, 10) and (13, 20) give (12, 15).
        candidates.push_back({std::round((a.X + b.X) / 2), std::round((a.Y + b.Y) / 2)});
    } else {
        // On along the last segment, else any other way there is room.
        const TMapPoint from = vertices[static_cast<std::size_t>(after)];
        // A lone vertex has no direction to carry on, so the new one is first tried to its right.
        double dx = 1;
        double dy = 0;
        if (after > 0) {
            const TMapPoint before = vertices[static_cast<std::size_t>(after - 1)];
            const double length = std::hypot(from.X - before.X, from.Y - before.Y);
            // Dividing by the length makes a step of length 1, which takes the last two vertices
            // to be apart.
            dx = (from.X - before.X) / length;
            dy = (from.Y - before.Y) / length;
        }
        // Straight on, then to both sides, then back. After (100, 50) and (130, 50) the tries are
        // (150, 50), (130, 70), (130, 30) and (110, 50).
        for (const auto& [x, y] : {std::pair(dx, dy), std::pair(-dy, dx), std::pair(dy, -dx), std::pair(-dx, -dy)})
            candidates.push_back(OnMap({std::round(from.X + KeyboardStep * x), std::round(from.Y + KeyboardStep * y)},
                                       file.MapWidth, file.MapHeight));
    }
    // The first place InsertVertex accepts wins; if it refuses them all, nothing changes.
    for (const TMapPoint& point : candidates) {
        if (const auto changed = InsertVertex(file, selection.Line, at, point)) {
            Document.Change(tr("Add a vertex"), *changed, {selection.Line, at});
            return;
        }
    }
}

void TMapEditing::NameStation()
{
    const TEditSelection selection = Document.Selection();
    if (selection.Vertex < 0 || Naming())
        return;
    const TStation* station = StationOn(SelectedLine(), selection.Vertex);
    const bool existing = station != nullptr;
    auto* box = new TStationNameEdit(existing ? QString::fromStdString(station->Name) : QString(), Map);
    NameBox = box;
    box->setPlaceholderText(tr("Station name"));
    box->resize(std::min(160, Map->width()), box->sizeHint().height());
    // Beside the vertex, and wholly on the map box.
    const QPoint vertex = BoxPointOf(selection.Vertex);
    const int gap = TEditedMap::HandleSide;
    // On a map 400 wide a box 160 wide may start at 240 at most, even for a vertex at 390. The
    // inner max keeps the upper bound from falling below 0 when the box is larger than the map, as
    // std::clamp needs ordered bounds.
    box->move(std::clamp(vertex.x() + gap, 0, std::max(0, Map->width() - box->width())),
              std::clamp(vertex.y() - box->height() / 2, 0, std::max(0, Map->height() - box->height())));
    // The selection is captured by value, so the name goes to the vertex the box was opened for.
    // An empty name changes nothing; it does not remove the station.
    connect(box, &TStationNameEdit::Kept, this, [this, selection, existing](const QString& name) {
        if (!name.isEmpty()) {
            if (const auto changed = Mivel::NameStation(Document.File(), selection.Line, selection.Vertex,
                                                        name.toStdString()))
                Document.Change(existing ? tr("Rename a station") : tr("Make a station"), *changed, selection);
        }
        Map->setFocus(Qt::OtherFocusReason);
    });
    connect(box, &TStationNameEdit::Dropped, this, [this] { Map->setFocus(Qt::OtherFocusReason); });
    box->show();
    box->setFocus(Qt::OtherFocusReason);
}

void TMapEditing::RemoveStation()
{
    const TEditSelection selection = Document.Selection();
    if (const auto changed = Mivel::RemoveStation(Document.File(), selection.Line, selection.Vertex)) {
        // Copied before the change, as the message compares the trips before and after it.
        const TFileLine before = SelectedLine();
        Document.Change(tr("Remove a station"), *changed, selection);
        TellRemovedStops(before, changed->Lines[static_cast<std::size_t>(selection.Line)], selection.Vertex);
    }
}

void TMapEditing::ToggleLoop()
{
    const TEditSelection selection = Document.Selection();
    const bool loop = !SelectedLine().Loop;
    if (const auto changed = SetLoop(Document.File(), selection.Line, loop))
        Document.Change(loop ? tr("Close the loop") : tr("Open the loop"), *changed, selection);
}

// A right click near a vertex selects it, so that the menu acts on what was clicked; elsewhere the
// selection stays. From the keyboard the menu opens at the selected vertex, or in the middle of
// the map when there is none.
void TMapEditing::ContextMenu(QContextMenuEvent* event)
{
    QPoint at = event->pos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        const TMapPoint exact = ExactPointAt(at);
        if (const std::optional<int> vertex = VertexNear(SelectedLine().Vertices, exact, Reach()))
            Select(*vertex);
    } else if (Document.Selection().Vertex >= 0) {
        at = BoxPointOf(Document.Selection().Vertex);
    } else {
        at = Map->rect().center();
    }
    ShowMenu(at);
}

void TMapEditing::ShowMenu(QPoint at)
{
    delete Menu;
    auto* menu = new QMenu(Map);
    Menu = menu;
    menu->setAccessibleName(tr("Vertex actions"));
    const TEditSelection selection = Document.Selection();
    const TLineFile& file = Document.File();
    const bool vertex = selection.Vertex >= 0;
    const bool station = vertex && StationOn(SelectedLine(), selection.Vertex);

    QAction* name = menu->addAction(station ? tr("Rename the station…") : tr("Make a station…"), this,
                                    [this] { NameStation(); });
    name->setEnabled(vertex);
    menu->addAction(tr("Remove the station"), this, [this] { RemoveStation(); })->setEnabled(station);
    // The edit is tried out and its result dropped: whether there is one tells whether the action
    // can be offered. The loop action below is decided the same way.
    menu->addAction(tr("Remove the vertex"), this, [this] { RemoveVertex(); })
        ->setEnabled(vertex && Mivel::RemoveVertex(file, selection.Line, selection.Vertex).has_value());
    const bool loop = SelectedLine().Loop;
    menu->addAction(loop ? tr("Open the loop") : tr("Close the loop"), this, [this] { ToggleLoop(); })
        ->setEnabled(SetLoop(file, selection.Line, !loop).has_value());
    menu->addSeparator();

    QUndoStack& history = Document.History();
    QAction* undo = menu->addAction(history.canUndo() ? tr("Undo %1").arg(history.undoText()) : tr("Undo"), &history,
                                    &QUndoStack::undo);
    undo->setEnabled(history.canUndo());
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = menu->addAction(history.canRedo() ? tr("Redo %1").arg(history.redoText()) : tr("Redo"), &history,
                                    &QUndoStack::redo);
    redo->setEnabled(history.canRedo());
    redo->setShortcut(QKeySequence::Redo);
    // The shortcuts are there to be shown. Left at window scope they would clash with the same
    // keys in TEditorKeys, and Qt fires neither of two ambiguous shortcuts. This has to follow the
    // last addAction to cover the whole menu.
    for (QAction* action : menu->actions())
        action->setShortcutContext(Qt::WidgetShortcut);

    // The menu hides before the chosen action is triggered, so it may only be deleted later, from
    // the event loop.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // popup returns at once, which is why the menu lives on the heap and not in this method.
    menu->popup(Map->mapToGlobal(at));
}

}  // namespace Mivel
