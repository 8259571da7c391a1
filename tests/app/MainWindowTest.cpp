/*
 * Checks the main window with a test map and no line file opened: start values, layout, tab order,
 * scrolling, the panel's numbers, pausing, turning, painting and quitting. Ticks are made by
 * calling the timer's handler, so the panel can be compared with exact numbers; the pause test
 * instead waits on the real timer. Drawing is checked by comparing the city frame's bitmaps with
 * the map picture or with what the paint box shows.
 */
#include "app/Unit1.h"
#include "tests/app/TestMap.h"

#include "app/PaintBox.h"
#include "tests/app/WindowAccess.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace Mivel {

namespace {

class MainWindow : public ::testing::Test {
protected:
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            Form.Timer1Timer();
    }

    // Renders the paint box off screen, which needs no visible window, and converts the result so
    // that it can be compared with images of the same format.
    QImage Painted() { return Form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Must come before Form, whose constructor takes its path.
    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(MainWindow, StartsWithLengthIntervalRunningTimerAndTheMap)
{
    EXPECT_EQ(Form.windowTitle(), "Mivel");
    EXPECT_EQ(Form.Edit1->Text(), "915");
    EXPECT_EQ(Form.Edit2->Text(), "10");
    for (TReadoutBox* edit : {Form.Edit3, Form.Edit4, Form.Edit5, Form.Edit6, Form.Edit7, Form.Edit9})
        EXPECT_EQ(edit->Text(), "0") << edit->objectName().toStdString();
    const QList<TReadoutBox*> edits = Form.findChildren<TReadoutBox*>();
    ASSERT_EQ(edits.size(), 8);
    for (TReadoutBox* edit : edits)
        EXPECT_EQ(edit->IsReadOnly(), edit == Form.Edit1) << edit->objectName().toStdString();
    EXPECT_TRUE(Form.Timer1.Enabled());
    EXPECT_EQ(Form.Timer1.Interval(), 10);
    EXPECT_EQ(CityFrame(Form).MapBitmap.convertToFormat(QImage::Format_RGB32), Map.Image);
    // Equal to the bare map, as no train is drawn before the first tick.
    EXPECT_EQ(CityFrame(Form).FrameBitmap.convertToFormat(QImage::Format_RGB32), Map.Image);
}

TEST_F(MainWindow, ControlsSitAtTheirDesignPlacesInTabOrder)
{
    struct Place {
        const char* Name;
        QRect Bounds;  // relative to the parent
        const char* Caption;
    };
    const Place places[] = {
        {"PaintBox1", {16, 16, 694, 579}, ""},   {"BitBtn1", {744, 544, 97, 41}, "QUITTER"},
        {"Panel1", {720, 32, 129, 225}, ""},     {"Label1", {8, 8, 48, 13}, "Distance :"},
        {"Label2", {8, 32, 32, 13}, "Timer :"},  {"Label3", {48, 72, 11, 13}, "x :"},
        {"Label4", {48, 96, 11, 13}, "y :"},     {"Label5", {48, 128, 12, 13}, "a :"},
        {"Label6", {48, 152, 12, 13}, "b :"},    {"Label7", {24, 192, 37, 13}, "Nrame :"},
        {"Edit1", {64, 8, 57, 21}, ""},          {"Edit2", {64, 32, 57, 21}, ""},
        {"Edit3", {64, 72, 57, 21}, ""},         {"Edit4", {64, 96, 57, 21}, ""},
        {"Edit5", {64, 128, 57, 21}, ""},        {"Edit6", {64, 152, 57, 21}, ""},
        {"Edit7", {64, 192, 57, 21}, ""},        {"Button1", {744, 312, 89, 41}, "Sens"},
        {"Edit9", {744, 360, 89, 21}, ""},       {"Button2", {744, 392, 41, 33}, "Play"},
        {"Button3", {800, 392, 41, 33}, "Pause"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.Name);
        auto* control = Form.findChild<QWidget*>(place.Name);
        ASSERT_NE(control, nullptr);
        // A label's width depends on the font, so its box is held to limits rather than to exact
        // numbers: the design's y, an x between 0 and the design's, and a width that shows the
        // whole caption.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // A caption may outgrow its design box, or step left, but never
            // runs under a box.
            EXPECT_EQ(label->text(), place.Caption);
            EXPECT_EQ(label->y(), place.Bounds.y());
            EXPECT_LE(label->x(), place.Bounds.x());
            EXPECT_GE(label->x(), 0);
            EXPECT_GE(label->width(), std::max(place.Bounds.width(), label->sizeHint().width()));
            for (auto* edit : label->parentWidget()->findChildren<TReadoutBox*>())
                EXPECT_FALSE(label->geometry().intersects(edit->geometry()));
        } else {
            EXPECT_EQ(control->geometry(), place.Bounds);
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), place.Caption);
        }
    }
    for (auto* child : Form.Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(child->objectName().startsWith("Label") || child->objectName().startsWith("Edit"));

    EXPECT_EQ(Form.pos(), QPoint(172, 131));
    EXPECT_EQ(Form.size(), QSize(862, 607));
    EXPECT_EQ(Form.focusWidget(), Form.BitBtn1);
    const QWidget* expected[] = {Form.BitBtn1, Form.Edit1, Form.Edit2, Form.Edit3,
                                 Form.Edit4,   Form.Edit5, Form.Edit6, Form.Edit7,
                                 Form.Button1, Form.Edit9, Form.Button2, Form.Button3};
    // The walk starts at QUITTER and goes through the twelve expected stops, then must be back
    // where it began, which shows that no further control takes the Tab key.
    QWidget* current = Form.BitBtn1;
    for (const QWidget* next : expected) {
        // A box takes the focus through its editor, as Tab goes.
        EXPECT_EQ(current, next->focusProxy() ? next->focusProxy() : next) << next->objectName().toStdString();
        // Skips widgets that Tab does not stop at, and boxes that pass the focus on to their
        // editor. The editor is a stop of its own, so a box counts once.
        do
            current = current->nextInFocusChain();
        while (!(current->focusPolicy() & Qt::TabFocus) || current->focusProxy());
    }
    EXPECT_EQ(current, Form.BitBtn1);
}

TEST_F(MainWindow, ResizingScrollsAndMovesNothing)
{
    Form.show();
    auto* scroller = Form.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    // Showing and resizing are settled by events, which have to run before the scroll bars can be
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());

    Form.resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_EQ(Form.PaintBox1->geometry(), QRect(16, 16, 694, 579));
    EXPECT_EQ(Form.BitBtn1->geometry(), QRect(744, 544, 97, 41));
}

TEST_F(MainWindow, TicksRewriteThePanelFromTrainOne)
{
    struct Step {
        // Counted from the start, so the steps must be in rising order; the loop ticks the
        // difference, such as 122 - 90 = 32.
        int UntilTick;
        const char* X;
        const char* Y;
        const char* A;
        const char* B;
        const char* Launched;
        const char* Dir;
    };
    // Launched turns to 1 at tick 90, when the train first moves, and is 2 by tick 180. X and Y
    // keep to y = a * x + b on the last two rows: 1 * 82.70 + 437 = 519.70, and 0 * 128.70 + 547 =
    // 547. The minus in -0.00 is part of the expected text.
    const Step steps[] = {
        {1, "82.00", "489.00", "0.00", "0.00", "0", "1"},
        {89, "82.00", "489.00", "0.00", "0.00", "0", "1"},
        {90, "82.00", "490.00", "0.00", "0.00", "1", "1"},
        {122, "82.70", "519.70", "1.00", "437.00", "1", "1"},
        {180, "128.70", "547.00", "-0.00", "547.00", "2", "1"},
    };
    int ticks = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.UntilTick);
        Tick(step.UntilTick - ticks);
        ticks = step.UntilTick;
        EXPECT_EQ(Form.Edit3->Text(), step.X);
        EXPECT_EQ(Form.Edit4->Text(), step.Y);
        EXPECT_EQ(Form.Edit5->Text(), step.A);
        EXPECT_EQ(Form.Edit6->Text(), step.B);
        EXPECT_EQ(Form.Edit7->Text(), step.Launched);
        EXPECT_EQ(Form.Edit9->Text(), step.Dir);
        EXPECT_EQ(Form.Edit2->Text(), "10");
        EXPECT_EQ(Form.Edit1->Text(), "915");
    }
}

TEST_F(MainWindow, TickOverwritesTypedTextAndShowsTheTimersCurrentInterval)
{
    Form.Edit3->SetText("typed");
    Form.Timer1.SetInterval(25);
    Tick(1);
    EXPECT_EQ(Form.Edit3->Text(), "82.00");
    EXPECT_EQ(Form.Edit2->Text(), "25");
}

TEST_F(MainWindow, PauseFreezesTheAnimationAndPlayResumesIt)
{
    Form.Button3->click();
    EXPECT_FALSE(Form.Timer1.Enabled());
    const std::uint32_t frozenAt = CitySim(Form).TickCounter;
    // A running timer at 10 ms would have ticked about six times in this wait.
    QTest::qWait(60);
    EXPECT_EQ(CitySim(Form).TickCounter, frozenAt);

    Form.Button2->click();
    EXPECT_TRUE(Form.Timer1.Enabled());
    EXPECT_EQ(Form.Timer1.Interval(), 10);
    // Waits for more than two ticks, for up to two seconds, so a slow machine does not fail the
    // test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CitySim(Form).TickCounter > frozenAt + 2; }, 2000));
}

TEST_F(MainWindow, SensShowsTheNewDirectionFromTheNextTick)
{
    Tick(90);
    // The label starts 5 right of and 5 below the train at (82, 490). After the turn the train is
    // at (82, 489) and the label starts 40 left of it and 17 above: 82 - 40 = 42, 489 - 17 = 472.
    EXPECT_EQ(CityFrame(Form).LabelRect[1], Bounds(87, 495, 45, 15));

    Form.Button1->click();
    EXPECT_EQ(Form.Edit9->Text(), "1");
    EXPECT_EQ(CityFrame(Form).LabelRect[1], Bounds(87, 495, 45, 15));

    Tick(1);
    EXPECT_EQ(Form.Edit9->Text(), "-1");
    EXPECT_EQ(Form.Edit4->Text(), "489.00");
    EXPECT_EQ(CityFrame(Form).LabelRect[1], Bounds(42, 472, 45, 15));
}

TEST_F(MainWindow, PaintShowsTheFrameWithItsTrains)
{
    Tick(400);
    // Without a train on the frame, the comparison below would hold even if the paint box showed
    // the bare map.
    ASSERT_NE(CityFrame(Form).FrameBitmap.convertToFormat(QImage::Format_RGB32), Map.Image);
    EXPECT_EQ(Painted(), CityFrame(Form).FrameBitmap.convertToFormat(QImage::Format_RGB32));
}

TEST_F(MainWindow, PaintCopiesOnlyTheDamagedRectangles)
{
    Tick(200);
    const QRect first(20, 30, 40, 10);
    const QRect second(300, 400, 30, 20);
    QImage screen(Form.PaintBox1->size(), QImage::Format_RGB32);
    // Magenta marks what painting leaves alone. The render call below passes empty flags, so that
    // the widget's background is not filled in over it.
    screen.fill(Qt::magenta);
    const QRegion damaged = QRegion(first).united(second);
    // render() puts the region's corner at the offset given: keep it in place.
    Form.PaintBox1->render(&screen, damaged.boundingRect().topLeft(), damaged, {});

    const QImage frame = CityFrame(Form).FrameBitmap.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen.copy(first), frame.copy(first));
    EXPECT_EQ(screen.copy(second), frame.copy(second));
    // Inside the bounding box of the two, but in neither.
    EXPECT_EQ(screen.pixel(100, 200), QColor(Qt::magenta).rgb());
}

// Pressing QUITTER by mouse or, with the focus it starts with, by keyboard.
struct QuitPress {
    const char* Name;
    std::function<void(TForm1&)> Press;
};

void PrintTo(const QuitPress& param, std::ostream* out)
{
    *out << param.Name;
}

class QuitButton : public MainWindow, public ::testing::WithParamInterface<QuitPress> {};

TEST_P(QuitButton, ReleasesBothBitmapsClosesAndLaterTicksAndPaintsDrawNothing)
{
    Form.show();
    Form.activateWindow();
    // The key presses go to the widget that has the focus, so the window must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    Tick(100);

    GetParam().Press(Form);
    EXPECT_FALSE(Form.isVisible());
    EXPECT_TRUE(CityFrame(Form).MapBitmap.isNull());
    EXPECT_TRUE(CityFrame(Form).FrameBitmap.isNull());

    // The handler must cope with the released bitmaps. The count stays at the one train launched
    // at tick 90.
    Tick(1);
    EXPECT_EQ(Form.Edit7->Text(), "1");
    const QImage painted = Painted();
    const QRgb window = Form.palette().window().color().rgb();
    EXPECT_EQ(painted.pixel(0, 0), window);
    EXPECT_EQ(painted.pixel(82, 490), window);
}

// A null widget makes QTest send the key to the focused widget, so the two key cases also depend
// on QUITTER having the focus at the start. The cast chooses between the overloads for QWidget and
// QWindow.
INSTANTIATE_TEST_SUITE_P(
    ByMouseOrKey, QuitButton,
    ::testing::Values(
        QuitPress{"Click", [](TForm1& form) { form.BitBtn1->click(); }},
        QuitPress{"Enter", [](TForm1&) { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return); }},
        QuitPress{"Space", [](TForm1&) { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace Mivel
