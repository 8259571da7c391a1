// Zooming and moving about the map in the window, with the mouse and the
// keys, as a user does it.

#include "app/follow/FollowedTrain.h"
#include "app/PaintBox.h"
#include "app/screenshots/Screenshots.h"
#include "app/Unit1.h"
#include "display/FrameView.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"
#include "tests/app/WindowLineFiles.h"
#include "tests/display/FrameFixture.h"
#include "traffic/Traffic.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace Mivel {

namespace {

// Runs "two.mivel.json" in a shown, active window and sends mouse events straight to its map box.
// Files and CityMap are declared before Form, because Form is built from CityMap's path and must
// be destroyed before the map is.
class Zoom : public ::testing::Test {
protected:
    Zoom()
    {
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        RunLineFile(Form, Files.Read("two.mivel.json"));
        // The ticks bring trains onto the lines, which the tests need when they take the front of
        // RunningTrains.
        for (int i = 0; i < 400; ++i)
            Form.Timer1Timer();
        Settle(Form);
    }

    const TMapView& View() const { return Form.View(); }
    QWidget* Map() const { return Form.PaintBox1; }

    void Wheel(QPointF at, int notches)
    {
        // Qt counts a wheel's turn in eighths of a degree, and a usual notch is 15 degrees, hence
        // 120 for each. Negative notches zoom out.
        QWheelEvent wheel(at, Map()->mapToGlobal(at), {}, {0, notches * 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Map(), &wheel);
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(Map()->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(Map(), &event);
    }

    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Two moves with the button held, one halfway and one at the end, make this a drag. Click
        // sends none, and that is the difference the map box has to tell.
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    void Click(QPoint at)
    {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    // Where running train `number` shows on the map box, and whether it does.
    QPointF TrainOnBox(int number) const
    {
        // The dot is in map pixels and its centre is taken through the current view, so the result
        // holds only until the next tick, zoom or drag.
        const TRect dot = Form.Traffic().Trains()->Train(number).Dot;
        return View().BoxAt({(dot.Left + dot.Right) / 2.0, (dot.Top + dot.Bottom) / 2.0});
    }

    TWindowLineFiles Files;
    TTestMap CityMap;
    TForm1 Form{CityMap.Path()};
};

TEST_F(Zoom, TheWheelZoomsAboutThePointerFromTheWholeMapToEightTimesIt)
{
    const QPointF at(150.5, 120.25);
    // The map point under the pointer is noted before zooming and located again afterwards. It may
    // be off by up to a pixel, since the view's origin is held in whole pixels.
    const QPointF under = View().MapAt(at);
    Wheel(at, 2);
    // Three notches double the zoom, so two give 2^(2/3), about 1.59.
    EXPECT_NEAR(View().Zoom, std::exp2(2.0 / 3), 1e-9);
    const QPointF still = View().BoxAt(under);
    EXPECT_NEAR(still.x(), at.x(), 1);
    EXPECT_NEAR(still.y(), at.y(), 1);
    EXPECT_EQ(Form.Traffic().Model().Frame().size(), FrameSize(View().Frame(), Form.Traffic().Model().MapSize()))
        << "the frame keeps the map box's size";
    // Nine notches would reach eight times, so 40 run far past the limit and show that the zoom is
    // held there; the 80 back do the same at the whole map.
    Wheel(at, 40);
    EXPECT_EQ(View().Zoom, MaxZoom);
    Wheel(at, -80);
    EXPECT_EQ(View().Zoom, 1);
    EXPECT_EQ(View().Origin, QPoint()) << "the whole map again, from its corner";
}

TEST_F(Zoom, TheKeysZoomAboutTheMiddleStepByStepAndShowTheWholeMapAgain)
{
    const QPointF middle = QRectF(Map()->rect()).center();
    const QPointF under = View().MapAt(middle);
    // Ctrl with the equals key zooms in just as Ctrl with plus does, so these two presses make two
    // steps of a third of a doubling.
    PressKey(Form, Qt::Key_Equal, Qt::ControlModifier);
    PressKey(Form, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(View().Zoom, std::exp2(2.0 / 3), 1e-9);
    EXPECT_NEAR(View().BoxAt(under).x(), middle.x(), 1);
    PressKey(Form, Qt::Key_Minus, Qt::ControlModifier);
    PressKey(Form, Qt::Key_Minus, Qt::ControlModifier);
    // Compared exactly: two steps in and two out must leave no rounding error behind, or the view
    // would not count as the whole map.
    EXPECT_EQ(View().Zoom, 1) << "stepped back to the very same zoom";
    // Five steps reach 2^(5/3), about 3.17, so Ctrl+1 has to come back in one go and reset the
    // origin as well.
    for (int i = 0; i < 5; ++i)
        PressKey(Form, Qt::Key_Plus, Qt::ControlModifier);
    PressKey(Form, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(View().Zoom, 1);
    EXPECT_EQ(View().Origin, QPoint());
}

// The keypad's plus and minus come with the keypad modifier.
TEST_F(Zoom, TheKeypadsPlusAndMinusZoomToo)
{
    PressKey(Form, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_NEAR(View().Zoom, std::exp2(1.0 / 3), 1e-9);
    PressKey(Form, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(View().Zoom, 1);
}

TEST_F(Zoom, ADragMovesTheMapAndAClickThatDoesNotMoveStillFollowsATrain)
{
    const int number = Form.Traffic().Trains()->RunningTrains().front();
    // Six notches are two doublings, so the zoom is exactly 4 and the map has room to move under
    // the drag.
    Wheel(TrainOnBox(number), 6);
    ASSERT_EQ(View().Zoom, 4);
    // Starts with no train followed, so that a zero after the drag shows the drag picked none.
    FollowOf(Form).Selection.Clear();

    const QPoint origin = View().Origin;
    // The pointer goes 30 left and 20 up, so the view's origin goes 30 right and 20 down over the
    // map.
    Drag({200, 200}, {170, 180});
    EXPECT_EQ(View().Origin, origin + QPoint(30, 20)) << "the map moves with the pointer";
    EXPECT_EQ(FollowOf(Form).Selection.Selected(), 0) << "a drag is no click";

    // The train's place is worked out afresh, because the drag has moved the view since the wheel
    // was turned over it.
    Click(TrainOnBox(number).toPoint());
    EXPECT_EQ(FollowOf(Form).Selection.Selected(), number);
    EXPECT_EQ(View().Origin, origin + QPoint(30, 20));
    Click({2, 2});
    EXPECT_EQ(FollowOf(Form).Selection.Selected(), 0) << "a click on the empty map stops following";
}

TEST_F(Zoom, AFollowedTrainStaysInView)
{
    const int number = Form.Traffic().Trains()->RunningTrains().front();
    // Nine notches are three doublings, exactly the greatest zoom, where the view covers the least
    // of the map and a train leaves it soonest.
    Wheel(TrainOnBox(number), 9);
    ASSERT_EQ(View().Zoom, MaxZoom);
    Click(TrainOnBox(number).toPoint());
    ASSERT_EQ(FollowOf(Form).Selection.Selected(), number);
    const QRectF box(Map()->rect());
    QPoint origin = View().Origin;
    int moves = 0;
    // Stops early if the selection lapses, since a train no longer followed need not stay in view.
    for (int i = 0; i < 1500 && FollowOf(Form).Selection.Selected(); ++i) {
        Form.Timer1Timer();
        EXPECT_TRUE(box.contains(TrainOnBox(number))) << "tick " << i;
        // Exchange stores the new origin and hands back the old one, so each tick that shifted the
        // view adds one. Without a shift, staying in view would prove nothing.
        moves += std::exchange(origin, View().Origin) != View().Origin;
    }
    EXPECT_GT(moves, 0) << "the train ran out of the first view";
}

TEST_F(Zoom, AScreenshotSavesWhatTheViewShows)
{
    // Zoomed to about 3.17 times and dragged off its first place, the view differs from the whole
    // map, so a screenshot that ignored the view would not match.
    Wheel({300, 200}, 5);
    Drag({300, 200}, {250, 260});
    Settle(Form);
    QTemporaryDir dir;
    TakeScreenshot(Form.Traffic(), Map(), dir.path());
    const QStringList saved = QDir(dir.path()).entryList({"*.png"});
    ASSERT_EQ(saved.size(), 1);
    // Both pictures need one pixel format to be compared, and a PNG may load in another than the
    // screen's.
    const QImage shot = QImage(dir.filePath(saved.front())).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.size(), Map()->size());
    EXPECT_TRUE(SamePixels(shot, OnScreen(Form)));
}

}  // namespace

}  // namespace Mivel
