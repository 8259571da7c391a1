// The line editor in the window, driven as a user drives it: the mouse and
// the keys on the map, the panel, the questions it asks.

#include "app/chart/TimeDistanceChart.h"
#include "app/editor/EditPanel.h"
#include "app/editor/MapEditing.h"
#include "app/opening/LineFileOpener.h"
#include "app/PaintBox.h"
#include "edit/FileEdits.h"
#include "linefile/LineFileReader.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/WindowAccess.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/LineFileFixtures.h"
#include "traffic/Traffic.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QContextMenuEvent>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace Mivel {

// Outside the unnamed namespace on purpose: GoogleTest finds it by argument-dependent lookup in
// the namespace of TMapPoint, which does not look into an unnamed namespace nested there. Without
// it a failed comparison would not print the coordinates.
void PrintTo(const TMapPoint& point, std::ostream* out)
{
    *out << "(" << point.X << ", " << point.Y << ")";
}

namespace {

// The fixture is a base of the test object, so each test gets a window, a temporary folder and a
// city map of its own, and no history or saved file passes from one test to the next.
class EditorWindow : public EditorFixture, public testing::Test {};

TEST_F(EditorWindow, ANewFileSelectsItsLineAndGivesTheMapTheKeys)
{
    bool editing = false;
    // Connected before the file is made, because the signal comes during NewOver.
    QObject::connect(&Editor(), &TLineEditor::EditingChanged, [&editing](bool now) { editing = now; });
    ASSERT_TRUE(Editor().NewOver(Picture));
    EXPECT_TRUE(editing) << "edit mode is told, for what hides while editing";
    EXPECT_EQ(Selection(), (TEditSelection{0, -1}));
    EXPECT_EQ(File().Lines.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), Form.PaintBox1);
    EXPECT_TRUE(Form.windowTitle().startsWith("Mivel — plan")) << Form.windowTitle().toStdString();
    // The map is still the map, of the picture's size; the panel shows the file.
    EXPECT_EQ(Form.PaintBox1->accessibleName(), "Map");
    EXPECT_EQ(Form.Traffic().Model().Frame().size(), QSize(600, 450));
    EXPECT_EQ(Form.PaintBox1->size(), QSize(600, 450));
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(Form.Panel1->isVisible());
    EXPECT_FALSE(Form.Button1->isVisible());
    // Enter goes to the map, not to QUITTER.
    Key(Qt::Key_Return);
    EXPECT_TRUE(Form.isVisible());
}

TEST_F(EditorWindow, TheLinesAndHandlesAreDrawnAgainAtTheScaleTheMapIsShownAt)
{
    NewWith({{100, 100}, {300, 200}});
    // A window large enough for the 600 x 450 picture to be shown well above its own size. Settle
    // has to come before the scale is read, since the scale follows from the laid out size.
    Form.resize(1209, 900);
    Settle(Form);
    const double scale = Form.View().FrameScale();
    ASSERT_GT(scale, 1.2);
    const QImage& frame = Form.Traffic().Model().Frame();
    // The frame itself has the scaled size, so the lines and handles are drawn at that scale and
    // not stretched with the picture afterwards.
    EXPECT_EQ(frame.width(), std::lround(600 * scale));
    // Handle centres: the first vertex's white, the selected one's blue,
    // where the picture has neither.
    const auto at = [scale](double x) { return static_cast<int>(std::lround(x * scale)); };
    // Map points are multiplied by the scale to find their pixel: at a scale of 1.25, say, (300,
    // 200) is looked up at (375, 250). The vertex clicked last is the selected one.
    EXPECT_EQ(frame.pixel(at(100), at(100)), 0xffffffffu);
    EXPECT_EQ(frame.pixel(at(300), at(200)), 0xff1e78ffu);
}

// Zoomed in, the map moves with the middle button or with Space held, and a
// plain drag still moves a vertex, to where the pointer is on the map.
TEST_F(EditorWindow, ZoomedInTheMiddleButtonAndSpaceMoveTheMapAndAPlainDragAVertex)
{
    NewWith({{100, 100}, {300, 200}});
    const QPointF at = Box({300, 200});
    // Three wheel notches of 120 units each, turned over the second vertex, bring the zoom to 2.
    QWheelEvent wheel(at, Form.PaintBox1->mapToGlobal(at), {}, {0, 3 * 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form.PaintBox1, &wheel);
    ASSERT_EQ(Form.View().Zoom, 2);
    const TLineFile before = File();
    // Takes box pixels as they are, unlike the fixture's helpers, which start from map points:
    // moving the map is measured in pixels of the box.
    const auto send = [this](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(point), QPointF(Form.PaintBox1->mapToGlobal(point)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(Form.PaintBox1, &event);
    };
    // Gives how far the view's origin went. The pointer goes from (300, 300) to (260, 270), 40 to
    // the left and 30 up, so the origin goes 40 right and 30 down and the map follows the pointer.
    const auto drag = [&](Qt::MouseButton button) {
        const QPoint origin = Form.View().Origin;
        send(QEvent::MouseButtonPress, {300, 300}, button, button);
        send(QEvent::MouseMove, {280, 290}, Qt::NoButton, button);
        send(QEvent::MouseMove, {260, 270}, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, {260, 270}, button, Qt::NoButton);
        return Form.View().Origin - origin;
    };
    EXPECT_EQ(drag(Qt::MiddleButton), QPoint(40, 30));
    QTest::keyPress(Form.PaintBox1, Qt::Key_Space);
    EXPECT_EQ(drag(Qt::LeftButton), QPoint(40, 30));
    // Space has to be let go before the plain drag below, or that drag would move the map again.
    QTest::keyRelease(Form.PaintBox1, Qt::Key_Space);
    EXPECT_EQ(File(), before) << "moving the map changes nothing of the file";

    // Box works with the present zoom and origin, so (300, 200) still hits the vertex after both
    // moves of the map. The count of two shows that the press took hold of it and did not add
    // another.
    Drag({300, 200}, {320, 210});
    EXPECT_EQ(File().Lines[0].Vertices[1], (TMapPoint{320, 210}));
    EXPECT_EQ(File().Lines[0].Vertices.size(), 2u);
}

// One action done with the mouse, the keys or the panel, over a line of
// three vertices with a station on the middle one, selected.
struct TAction {
    const char* Name;
    // Must leave exactly one new step in the history, however many events it sends.
    std::function<void(EditorFixture&)> Do;
    std::function<bool(const TLineFile&)> Done;  // what the action made
};

void PrintTo(const TAction& action, std::ostream* out)
{
    *out << action.Name;
}

class EditorAction : public EditorFixture, public testing::TestWithParam<TAction> {};

// Each action starts from the same file and is checked three ways: it did what it should, it added
// a single step, and undo and redo give back files equal to those before and after. Both redo
// shortcuts are tried, Ctrl+Shift+Z and then Ctrl+Y.
TEST_P(EditorAction, IsOneStepThatUndoAndRedoTakeBackAndRedoExactly)
{
    NewWith({{100, 100}, {300, 100}, {300, 300}});
    ASSERT_TRUE(Editor().Edited()->History().count() == 3);
    // Makes the station in a fourth step and selects its vertex, which the delete, arrow and empty
    // map actions work on.
    Editor().Edited()->Change("Station", *NameStation(File(), 0, 1, "Pont"), {0, 1});
    const TLineFile before = File();
    const int steps = Editor().Edited()->History().count();

    GetParam().Do(*this);
    const TLineFile after = File();
    // Checked before the undo, since an action that did nothing would otherwise pass the
    // comparisons that follow.
    ASSERT_TRUE(GetParam().Done(after));
    EXPECT_EQ(Editor().Edited()->History().count(), steps + 1);

    // Some actions leave the focus in a field of the panel, and a text field has an undo of its
    // own for Ctrl+Z.
    Form.PaintBox1->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(File(), before);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(File(), after);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(File(), after);
}

const std::vector<TMapPoint>& VerticesOf(const TLineFile& file)
{
    return file.Lines[0].Vertices;
}

INSTANTIATE_TEST_SUITE_P(
    EditorWindow, EditorAction,
    testing::Values(
        TAction{"ClickOnEmptyMapAddsAfterTheSelected", [](EditorFixture& f) { f.Click({500, 400}); },
                [](const TLineFile& file) {
                    // The selected vertex is number 1, so the new one becomes number 2 and the
                    // last moves to 3. The station's vertex keeps its number.
                    return VerticesOf(file) == std::vector<TMapPoint>{{100, 100}, {300, 100}, {500, 400}, {300, 300}}
                        && StationOn(file.Lines[0], 1);
                }},
        TAction{"ClickOnThePathInsertsThere", [](EditorFixture& f) { f.Click({200, 102}); },
                [](const TLineFile& file) {
                    // The click is 2 pixels off the path between the first two vertices. The
                    // vertex is put where the click was, not moved onto the path, and the
                    // station's vertex goes from number 1 to 2, taking its station along.
                    return VerticesOf(file) == std::vector<TMapPoint>{{100, 100}, {200, 102}, {300, 100}, {300, 300}}
                        && StationOn(file.Lines[0], 2);
                }},
        TAction{"DragMovesAVertexInOneStep", [](EditorFixture& f) { f.Drag({300, 300}, {420, 260}); },
                [](const TLineFile& file) { return VerticesOf(file)[2] == TMapPoint{420, 260}; }},
        TAction{"DeleteRemovesTheSelectedVertexAndItsStation", [](EditorFixture& f) { f.Key(Qt::Key_Delete); },
                [](const TLineFile& file) {
                    // The station goes with its vertex and is not handed to a neighbour.
                    return VerticesOf(file).size() == 2 && file.Lines[0].Stations.empty();
                }},
        TAction{"BackspaceRemovesTheSelectedVertex", [](EditorFixture& f) { f.Key(Qt::Key_Backspace); },
                [](const TLineFile& file) { return VerticesOf(file).size() == 2; }},
        TAction{"ArrowMovesOnePixel", [](EditorFixture& f) { f.Key(Qt::Key_Right); },
                [](const TLineFile& file) { return VerticesOf(file)[1] == TMapPoint{301, 100}; }},
        TAction{"ShiftArrowMovesTenPixels", [](EditorFixture& f) { f.Key(Qt::Key_Down, Qt::ShiftModifier); },
                [](const TLineFile& file) { return VerticesOf(file)[1] == TMapPoint{300, 110}; }},
        TAction{"DoubleClickRenamesAStationInPlace",
                [](EditorFixture& f) {
                    // The typed name has to replace "Pont" whole, so the field must open with the
                    // old name selected.
                    f.DoubleClick({300, 100});
                    f.Type("Gare");
                    f.Key(Qt::Key_Return);
                },
                [](const TLineFile& file) { return StationOn(file.Lines[0], 1)->Name == "Gare"; }},
        TAction{"DoubleClickMakesAStation",
                [](EditorFixture& f) {
                    f.DoubleClick({100, 100});
                    f.Type("Nord");
                    // The keypad's Enter, where the renaming above uses Return: both have to
                    // accept the name.
                    f.Key(Qt::Key_Enter);
                },
                [](const TLineFile& file) { return StationOn(file.Lines[0], 0) && StationOn(file.Lines[0], 0)->Name == "Nord"; }},
        TAction{"MenuRemovesTheStation", [](EditorFixture& f) { f.MenuAction({300, 100}, "Remove the station"); },
                [](const TLineFile& file) { return file.Lines[0].Stations.empty() && VerticesOf(file).size() == 3; }},
        TAction{"MenuRemovesTheVertex", [](EditorFixture& f) { f.MenuAction({100, 100}, "Remove the vertex"); },
                [](const TLineFile& file) { return VerticesOf(file).front() == TMapPoint{300, 100}; }},
        TAction{"MenuClosesTheLoop", [](EditorFixture& f) { f.MenuAction({300, 300}, "Close the loop"); },
                [](const TLineFile& file) { return file.Lines[0].Loop; }},
        TAction{"PanelSetsTheTrains",
                [](EditorFixture& f) {
                    f.Panel().Trains->setFocus();
                    // Everything is selected first, so that the 7 replaces the old number and is
                    // not added to its digits.
                    f.Panel().Trains->selectAll();
                    f.Type("7");
                    f.Key(Qt::Key_Return);
                },
                [](const TLineFile& file) { return file.Lines[0].Trains == 7; }},
        TAction{"PanelRenamesTheLine",
                [](EditorFixture& f) {
                    f.Panel().LineName->setFocus();
                    f.Panel().LineName->selectAll();
                    f.Type("Tram");
                    // Leaving the field is what accepts the name here, with no Return typed, and
                    // that too must make one step only.
                    f.Form.PaintBox1->setFocus();
                },
                [](const TLineFile& file) { return file.Lines[0].Name == "Tram"; }},
        TAction{"PanelAddsALine", [](EditorFixture& f) { f.Panel().AddLine->click(); },
                [](const TLineFile& file) { return file.Lines.size() == 2 && file.Lines[1].Code == "B"; }},
        TAction{"PanelLoopBox", [](EditorFixture& f) { f.Panel().Loop->click(); },
                [](const TLineFile& file) { return file.Lines[0].Loop; }}),
    [](const testing::TestParamInfo<TAction>& info) { return std::string(info.param.Name); });

TEST_F(EditorWindow, AVertexDraggedNearAnotherLinesVertexSnapsOntoIt)
{
    NewWith({{100, 100}, {300, 100}});
    Panel().AddLine->click();
    Click({150, 300});
    Click({351.0, 300});
    // Dropped at (303, 104), 3 across and 4 down from line A's vertex and so 5 pixels away, it
    // takes that vertex's exact place.
    Drag({351, 300}, {303, 104});
    EXPECT_EQ(File().Lines[1].Vertices[1], (TMapPoint{300, 100})) << "shares line A's vertex";
    // A few screen pixels away, and no nearer, it snaps.
    Drag({300, 100}, {320, 120});
    // Two vertices lie at (300, 100) now, and the drag takes the one of the selected line. Its end
    // is about 28 pixels from line A's vertex, too far to snap, so it stays where it was dropped.
    EXPECT_EQ(File().Lines[1].Vertices[1], (TMapPoint{320, 120}));
}

TEST_F(EditorWindow, ShiftKeepsADraggedVertexToMultiplesOf45Degrees)
{
    NewWith({{100, 100}, {300, 100}});
    Drag({300, 100}, {390, 107}, Qt::ShiftModifier);
    // Seen from (100, 100) the pointer is 290 right and 7 down, under 2 degrees off the
    // horizontal, so the vertex keeps its X of 390 and takes the Y of the vertex before it.
    EXPECT_EQ(File().Lines[0].Vertices[1], (TMapPoint{390, 100}));
    Drag({390, 100}, {188, 195}, Qt::ShiftModifier);
    // The pointer is 88 right and 95 down, about 47 degrees, which is turned to 45. Both
    // coordinates then come out as 192, in whole pixels.
    EXPECT_EQ(File().Lines[0].Vertices[1], (TMapPoint{192, 192})) << "diagonal from (100, 100)";
}

TEST_F(EditorWindow, NeverMakesWhatTheReaderRefuses)
{
    NewWith({{100, 100}, {300, 100}});
    // Onto the vertex before: it stays where it last could be.
    Drag({300, 100}, {100, 100});
    // Only inequality is checked: the drag comes in eight steps, and the last one, which would put
    // two neighbours on one point, is the one refused.
    EXPECT_NE(File().Lines[0].Vertices[1], File().Lines[0].Vertices[0]);
    // Off the map: onto its edge.
    Drag(File().Lines[0].Vertices[1], {700, -40});
    // Each coordinate is held to the picture separately: 700 becomes 600, its width, and -40
    // becomes 0. The edge itself is allowed.
    EXPECT_EQ(File().Lines[0].Vertices[1], (TMapPoint{600, 0}));
    // A finished line keeps two vertices.
    Key(Qt::Key_Delete);
    EXPECT_EQ(File().Lines[0].Vertices.size(), 2u);
    // A code another line has.
    Panel().AddLine->click();
    Panel().Code->setFocus();
    Panel().Code->selectAll();
    Type("A");
    // Taking the focus away hands in the code. It is refused in three places at once: the file
    // keeps B, the field shows B again, and the note gives the reason.
    Form.PaintBox1->setFocus();
    EXPECT_EQ(File().Lines[1].Code, "B");
    EXPECT_EQ(Panel().Code->text(), "B");
    EXPECT_TRUE(Panel().Note->text().contains("Another line has the code A.")) << Panel().Note->text().toStdString();
}

TEST_F(EditorWindow, RemovingAStationTellsHowManyTripsItChangedAndUndoBringsThemBack)
{
    NewWith({{100, 100}, {300, 100}, {500, 100}});
    TLineFile timetable = File();
    timetable.Version = 2;
    TFileLine& line = timetable.Lines[0];
    line.Stations = {{0, "West", {}}, {1, "Middle", {}}, {2, "East", {}}};
    // The first trip stops at all three stations, the second at Middle and West only. Without
    // Middle the first keeps two stops, while the second is left with one and is removed, so the
    // note tells of 2 trips changed and 1 removed.
    line.Trips = {{{{0, 0, 0}, {1, 60, 60}, {2, 120, 120}}, "all"}, {{{1, 200, 200}, {0, 260, 260}}, "short"}};
    Editor().Edited()->Change("Timetable", timetable, {0, 1});
    MenuAction({300, 100}, "Remove the station");
    ASSERT_EQ(File().Lines[0].Trips.size(), 1u);
    EXPECT_EQ(File().Lines[0].Trips[0].Stops.size(), 2u);
    EXPECT_EQ(Panel().Note->text(), "The station's stops are taken out of 2 of the line's trips; trips left with one "
                                    "stop, and so removed: 1.");
    Form.PaintBox1->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(File(), timetable) << "one step";
    // The note spoke of the removal, so it has to go once the removal is undone.
    EXPECT_EQ(Panel().Note->text(), "");
}

TEST_F(EditorWindow, TheWholeEditorWorksFromTheKeyboard)
{
    ASSERT_TRUE(Editor().NewOver(Picture));
    Key(Qt::Key_Insert);  // at the middle of the map
    Key(Qt::Key_Insert);  // beside it
    // The second vertex was put 20 pixels to the right of the first, at 320, and ten to the left
    // makes it 310. The third then goes 20 further in the direction from the first to the second,
    // to 330.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Insert);  // on along the line
    EXPECT_EQ(File().Lines[0].Vertices, (std::vector<TMapPoint>{{300, 225}, {310, 225}, {330, 225}}))
        << "a vertex added beside the one before, then one more the way the line goes";
    Key(Qt::Key_Tab);
    // From vertex 2, the last, Tab goes on to 0, and Backtab goes from 0 back to 2.
    EXPECT_EQ(Selection().Vertex, 0) << "Tab goes round";
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Selection().Vertex, 2);
    // With the map focused, Return opens the name field for the selected vertex. The second Return
    // accepts the name and gives the keys back to the map, which F6 below needs.
    Key(Qt::Key_Return);
    Type("Terminus");
    Key(Qt::Key_Return);
    EXPECT_EQ(StationOn(File().Lines[0], 2)->Name, "Terminus");
    // The panel and back, with F6.
    Key(Qt::Key_F6);
    EXPECT_TRUE(Panel().isAncestorOf(QApplication::focusWidget()));
    Key(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), Form.PaintBox1);
    // The menu from the keyboard names its undo.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), Form.PaintBox1->mapToGlobal(QPoint()));
    QApplication::sendEvent(Form.PaintBox1, &menu);
    QStringList texts;
    for (QMenu* shown : Form.PaintBox1->findChildren<QMenu*>())
        for (QAction* action : shown->actions())
            texts.append(action->text());
    EXPECT_TRUE(texts.contains("Undo Make a station")) << texts.join(", ").toStdString();
}

TEST_F(EditorWindow, EscapeDropsANameBeingTypedThenLeavesFullScreenThenEditing)
{
    // Each Escape takes back one thing only, the innermost first: the open name field, then full
    // screen, then edit mode. If one key press did two of these, a check in between would fail.
    NewWith({{100, 100}, {300, 100}});
    Key(Qt::Key_Return);
    Type("Gare");
    Key(Qt::Key_Escape);
    EXPECT_TRUE(File().Lines[0].Stations.empty()) << "no station made";
    EXPECT_TRUE(Editor().Editing());
    Key(Qt::Key_F11);
    ASSERT_TRUE(Form.isFullScreen());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form.isFullScreen());
    EXPECT_TRUE(Editor().Editing());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Editor().Editing());
}

TEST_F(EditorWindow, LeavingRunsTheEditedLinesFromTheStartAndCtrlEComesBackToTheHistory)
{
    NewWith({{100, 100}, {300, 100}, {300, 300}});
    const TLineFile edited = File();
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(Editor().Editing());
    EXPECT_EQ(Form.Traffic().Model().AsLineFile().File, edited);
    // No ticks yet: the trains are made anew for the edited lines and do not go on from an earlier
    // run.
    EXPECT_EQ(Form.Traffic().Trains()->Ticks(), 0u);
    EXPECT_TRUE(Form.isWindowModified()) << "the unsaved mark stays";
    // Qt keeps the [*] placeholder in the title it returns and shows it as a star only while the
    // window is marked modified.
    EXPECT_TRUE(Form.windowTitle().contains("plan[*]"));
    EXPECT_TRUE(Form.Panel1->isVisible());
    EXPECT_FALSE(Panel().isVisible());
    // The timer's handler is called directly, so the trains run 200 events on without waiting for
    // the clock.
    for (int i = 0; i < 200; ++i)
        Form.Timer1Timer();
    EXPECT_FALSE(Form.Traffic().Trains()->RunningTrains().empty());

    Key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(Editor().Editing());
    // Leaving and coming back keeps the same history: one undo takes away the third vertex, which
    // was added before leaving.
    EXPECT_TRUE(Editor().Edited()->History().canUndo());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(File().Lines[0].Vertices.size(), 2u);
}

TEST_F(EditorWindow, TheChartHidesWhileEditingAndComesBackAsItWas)
{
    auto& chart = *Form.findChild<TTimeDistanceChart*>();
    Key(Qt::Key_G);
    ASSERT_TRUE(chart.isVisible());
    Key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(Editor().Editing());
    EXPECT_TRUE(chart.isHidden());
    Key(Qt::Key_G);
    // If the key got through it would turn the chart's shown state over, and the chart would not
    // be back at the end of the test.
    EXPECT_TRUE(chart.isHidden()) << "G is a running key";
    Key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_FALSE(Editor().Editing());
    EXPECT_TRUE(chart.isVisible());
}

TEST_F(EditorWindow, AnUnfinishedLineNeitherRunsNorSavesAndSaysWhyInTheEditorsWords)
{
    NewWith({{100, 100}});
    EXPECT_FALSE(Panel().Save->isEnabled());
    EXPECT_EQ(Panel().Note->text(), "Line 1 needs at least two vertices: click the map to add them.");
    // Leaving is refused and the reason told once. The save below is refused in the same way,
    // which makes two messages, and the path set for it shows that nothing was written.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Editor().Editing());
    ASSERT_EQ(Told.size(), 1);
    EXPECT_TRUE(Told[0].contains("Line 1 needs at least two vertices: click the map to add them."));
    SavePath = Path("never.mivel.json");
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(QFileInfo::exists(SavePath));
    EXPECT_EQ(Told.size(), 2);
}

TEST_F(EditorWindow, SavedAsNamedTheFileReadsBackAsTheModelWithItsPictureBeside)
{
    NewWith({{100, 100}, {300, 100}, {300, 300}});
    SavePath = Path("t1.mivel.json");
    Key(Qt::Key_S, Qt::ControlModifier);
    // The suggestion swaps the picture's ending for .mivel.json, so plan.png gives plan.mivel.json
    // in the same folder.
    EXPECT_EQ(Suggested, Path("plan.mivel.json")) << "named after the picture, beside it";
    const TLineFileLoad load = ReadLineFile(SavePath.toStdString());
    ASSERT_TRUE(load.File);
    EXPECT_EQ(*load.File, File());
    EXPECT_FALSE(Form.isWindowModified());
    EXPECT_EQ(Panel().SavedAs->text(), "t1.mivel.json");

    // Saved again where it was, without asking.
    SavePath.clear();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Form.isWindowModified());
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadLineFile(Path("t1.mivel.json").toStdString()).File->Lines[0].Vertices.size(), 2u);
}

TEST_F(EditorWindow, RunningKeysDoNothingWhileEditing)
{
    NewWith({{100, 100}, {300, 100}});
    for (const int key : {Qt::Key_P, Qt::Key_S, Qt::Key_Plus, Qt::Key_M, Qt::Key_BracketRight})
        Key(key);
    // Had the keys got through, a stopped timer, another speed or muted sound would show it.
    EXPECT_TRUE(Form.Timer1.Enabled());
    EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), 1);
    EXPECT_FALSE(Form.Muted());
    EXPECT_TRUE(Editor().Editing());
}

TEST_F(EditorWindow, NothingTicksWhileALineIsEditedAndAPauseEndsWhenTheLinesRun)
{
    Form.Button3->click();
    NewWith({{100, 100}, {300, 100}});
    EXPECT_EQ(Form.Traffic().Trains(), nullptr) << "a map being edited runs no trains";
    int fired = 0;
    // Counts the firings and still calls the window's own handler, so that the trains go on
    // ticking once the lines run.
    Form.Timer1.OnTimer = [&] {
        ++fired;
        Form.Timer1Timer();
    };
    // Lets the event loop run for a while, so a timer that was still going would have the chance
    // to fire.
    QTest::qWait(100);
    EXPECT_EQ(fired, 0);

    Key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_FALSE(Editor().Editing());
    EXPECT_TRUE(Form.Timer1.Enabled());
    EXPECT_FALSE(Form.windowTitle().contains("paused")) << Form.windowTitle().toStdString();
    // Waits for three firings, for five seconds at most, so a slow machine does not fail the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 3; }, 5000));
    EXPECT_GT(Form.Traffic().Trains()->Ticks(), 0u);
}

TEST_F(EditorWindow, UnsavedChangesAreAskedAboutBeforeAnythingIsReplacedOrClosed)
{
    NewWith({{100, 100}, {300, 100}});
    const std::string other = WriteTestFile(Dir.path(), "other.mivel.json", QByteArray::fromStdString(OneLineFile(TwoVertices)));
    TLineFileOpener* opener = Form.findChild<TLineFileOpener*>();

    // Four ways of losing the changes are tried, the closing button, closing the window, going
    // back to the city line and opening another file, and each asks once. Cancel has to stop all
    // four.
    Answer = QMessageBox::Cancel;
    Form.BitBtn1->click();
    EXPECT_TRUE(Form.isVisible());
    EXPECT_FALSE(Form.close());
    Key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    opener->Open(QString::fromStdString(other));
    EXPECT_TRUE(Editor().Editing()) << "nothing replaced";
    EXPECT_EQ(Asked.size(), 4);
    EXPECT_EQ(Asked.front(), "plan");

    Answer = QMessageBox::Save;
    SavePath = Path("kept.mivel.json");
    // The fifth question. Saving goes first and the opening carries on after it, so the other file
    // is shown and the editor's document is gone.
    opener->Open(QString::fromStdString(other));
    EXPECT_TRUE(ReadLineFile(SavePath.toStdString()).File) << "saved first";
    EXPECT_FALSE(Editor().HasDocument());
    EXPECT_EQ(Form.Traffic().Model().Name(), "Test");

    ASSERT_TRUE(Editor().NewOver(Picture));
    // One vertex is enough to make the new file modified, so the next replacement asks for the
    // sixth time. After Discard there is no document left, and the window closes without a seventh
    // question.
    Click({10, 10});
    Answer = QMessageBox::Discard;
    Key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Editor().HasDocument());
    EXPECT_EQ(Asked.size(), 6);
    EXPECT_TRUE(Form.close()) << "nothing left to ask about";
}

TEST_F(EditorWindow, TheCityLineIsEditedAsALineFileOfItsOwnAndStaysAsItIs)
{
    Key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(Editor().Editing());
    const TFileLine& line = File().Lines[0];
    // The values of the test city map, carried over into the line file that is made for editing.
    EXPECT_EQ(line.Vertices.size(), 15u);
    EXPECT_EQ(line.Trains, 19);
    EXPECT_EQ(line.Headway, 0.9);
    EXPECT_EQ(line.Speed, 100);
    EXPECT_TRUE(line.Stations.empty());
    EXPECT_FALSE(Form.isWindowModified()) << "nothing to lose yet";
    Drag({82, 488}, {90, 470});
    SavePath = Path("city/mine.mivel.json");
    // The folder has to exist before the save, and it is not the picture's own, so the map path
    // checked below can only lie there if the save put it there.
    ASSERT_TRUE(QDir(Dir.path()).mkdir("city"));
    Key(Qt::Key_S, Qt::ControlModifier);
    const TLineFileLoad load = ReadLineFile(SavePath.toStdString());
    ASSERT_TRUE(load.File);
    EXPECT_EQ(load.File->Lines[0].Vertices[0], (TMapPoint{90, 470}));
    EXPECT_EQ(QFileInfo(QString::fromStdString(load.File->MapPath)).absolutePath(), Path("city"))
        << "its map beside it";

    // Answer is still Cancel, so this goes through only because the save left nothing to ask
    // about. The city line then has its first vertex at (82, 488) again: the drag changed the new
    // file alone.
    Key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Form.Traffic().Model().Name().isEmpty()) << "the city line";
    EXPECT_EQ(Form.Traffic().Model().AsLineFile().File.Lines[0].Vertices[0], (TMapPoint{82, 488}));
}

TEST_F(EditorWindow, SaveAsOutsideEditModeSavesWhatRunsWithItsPictureBeside)
{
    NewWith({{100, 100}, {300, 100}});
    SavePath = Path("first.mivel.json");
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_Escape);
    ASSERT_FALSE(Editor().Editing());
    ASSERT_TRUE(QDir(Dir.path()).mkdir("elsewhere"));
    SavePath = Path("elsewhere/second.mivel.json");
    // The document outlives edit mode, so it can be saved under another name while its lines run.
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const TLineFileLoad load = ReadLineFile(SavePath.toStdString());
    ASSERT_TRUE(load.File);
    EXPECT_EQ(load.File->MapPath, Path("elsewhere/plan.png").toStdString());
    // Only the lines are compared, since the map path now points to the picture in the other
    // folder.
    EXPECT_EQ(load.File->Lines, File().Lines);
}

}  // namespace

}  // namespace Mivel
