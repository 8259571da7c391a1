/*
 * Drives the main window's timer handler and keys by hand to check playback: speed, pause, beeps
 * and window title. The Playback fixture runs two windows from one map, one at a higher speed and
 * one at real time, and compares their whole state after the same number of ticks. The Keys
 * fixture needs an active window instead, since its keys go to whichever widget holds the focus.
 * The beep and title tests use no window at all.
 */
#include "app/sound/EventBeeps.h"
#include "app/Unit1.h"
#include "app/WindowTitle.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Mivel {

namespace {

// Two windows on the same map, their own timers stopped so that the test
// alone drives them.
class Playback : public ::testing::Test {
protected:
    // Pauses the window's own timer; Timer1Timer called directly still advances the trains.
    static void Stop(TForm1& form) { form.Button3->click(); }

    // Both windows must have run the same number of ticks; otherwise the first check ends the
    // comparison, since all that follows would differ for that reason alone.
    static void ExpectSameState(const TForm1& fast, const TForm1& real)
    {
        ASSERT_EQ(CitySim(fast).TickCounter, CitySim(real).TickCounter);
        EXPECT_EQ(CitySim(fast).NRame, CitySim(real).NRame);
        // Slots count from 1, and the whole table is compared, so a difference in a slot beyond
        // NRame shows too.
        for (int i = 1; i <= TrainTableSize; ++i) {
            SCOPED_TRACE(i);
            const TRame& a = CitySim(fast).Rames[i];
            const TRame& b = CitySim(real).Rames[i];
            EXPECT_EQ(a.Active, b.Active);
            EXPECT_EQ(a.Seg, b.Seg);
            EXPECT_EQ(a.Dir, b.Dir);
            EXPECT_EQ(a.X, b.X);
            EXPECT_EQ(a.Y, b.Y);
            EXPECT_EQ(CityFrame(fast).DotRect[i], CityFrame(real).DotRect[i]);
            EXPECT_EQ(CityFrame(fast).LabelRect[i], CityFrame(real).LabelRect[i]);
        }
        // The drawn frame must match pixel for pixel, so ticks run together within one event must
        // leave the same picture as ticks drawn one by one.
        EXPECT_EQ(CityFrame(fast).FrameBitmap, CityFrame(real).FrameBitmap);
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit9"})
            EXPECT_EQ(fast.findChild<TReadoutBox*>(name)->Text(), real.findChild<TReadoutBox*>(name)->Text()) << name;
    }

    TTestMap Map;
};

TEST_F(Playback, KTimerEventsAtTimesNAreKTimesNTicksAtRealTime)
{
    for (const int speed : {2, 8, 64}) {
        SCOPED_TRACE(speed);
        TForm1 fast(Map.Path());
        TForm1 real(Map.Path());
        Stop(fast);
        Stop(real);
        ASSERT_TRUE(SpeedOf(fast).Set(speed));
        // "Sens" pressed between events, near these ticks: trains at both
        // termini and in between.
        std::set<int> sensBefore;
        // Turns a tick into the event before which the button is pressed. At speed 8, tick 200
        // gives event 26, pressed after 25 events, or exactly 200 ticks. At speed 64 it gives
        // event 4, after 192 ticks: the division rounds down to a whole event, and both windows
        // still get the press at the same tick.
        for (const int tick : {200, 1000, 1990, 3000, 4500})
            sensBefore.insert(tick / speed + 1);
        // At speed 64 this rounds down to 93 events, or 5952 ticks; the real-time window runs just
        // as many.
        const int events = 6000 / speed;
        for (int event = 1; event <= events; ++event) {
            if (sensBefore.count(event)) {
                fast.Button1->click();
                real.Button1->click();
            }
            // One event of the fast window must do the work of `speed` events of the other.
            fast.Timer1Timer();
            for (int tick = 0; tick < speed; ++tick)
                real.Timer1Timer();
        }
        ExpectSameState(fast, real);
    }
}

TEST(EventBeeps, RealTimeSoundsEveryBeepFasterAtMostOnePerEvent)
{
    const struct {
        int Ticks;
        int Beeps;
        int Sounded;
    } cases[] = {{1, 0, 0}, {1, 1, 1}, {1, 3, 3}, {2, 1, 1}, {8, 3, 1}, {64, 40, 1}};
    // The callback holds a reference to this counter, so setting it to 0 starts each case afresh.
    int sounded = 0;
    // One object serves all the cases: StartEvent must let a beep sound again after an event that
    // has already used up its one, as from the 8-tick case to the 64-tick one.
    TEventBeeps beeps([&] { ++sounded; });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Ticks << " ticks, " << c.Beeps << " beeps");
        sounded = 0;
        beeps.StartEvent(c.Ticks);
        for (int i = 0; i < c.Beeps; ++i)
            beeps.Beep();
        EXPECT_EQ(sounded, c.Sounded);
    }
}

TEST(WindowTitle, ShowsTheSpeedAboveRealTimeAndWhenPaused)
{
    // Real time adds no mark to the title; a higher speed and a pause share one dash, with a comma
    // between them.
    EXPECT_EQ(MainWindowTitle(1, false), "Mivel");
    EXPECT_EQ(MainWindowTitle(8, false), "Mivel — ×8");
    EXPECT_EQ(MainWindowTitle(1, true), "Mivel — paused");
    EXPECT_EQ(MainWindowTitle(64, true), "Mivel — ×64, paused");
}

// The window with the keyboard focus where it starts, on QUITTER.
class Keys : public ::testing::Test {
protected:
    Keys()
    {
        Form.show();
        Form.activateWindow();
        // Without an active window there may be no focus widget for Press to send keys to. A
        // constructor cannot use ASSERT, so a failure here does not stop the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    void Press(QKeySequence key)
    {
        QTest::keySequence(QApplication::focusWidget(), key);
    }

    // Declared before Form, which is built from its path and destroyed before it.
    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(Keys, PausesResumesReversesAndChangesSpeedLikeTheButtons)
{
    // A button has the focus here, so the keys below must work without being taken by it.
    ASSERT_EQ(Form.focusWidget(), Form.BitBtn1);
    const struct {
        QKeySequence Key;
        bool Running;
        int Speed;
        const char* Title;
    } steps[] = {
        {Qt::Key_P, false, 1, "Mivel — paused"},
        {Qt::Key_P, true, 1, "Mivel"},
        {Qt::Key_Plus, true, 2, "Mivel — ×2"},
        {Qt::Key_Plus, true, 4, "Mivel — ×4"},
        {Qt::Key_Minus, true, 2, "Mivel — ×2"},
        {Qt::Key_Minus, true, 1, "Mivel"},
        {Qt::Key_Minus, true, 1, "Mivel"},
        {QKeySequence(Qt::CTRL | Qt::Key_0), true, 1, "Mivel"},
    };
    // The steps build on one another: each starts from the speed and pause the one before left.
    // The second minus at real time must change nothing.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Key.toString().toStdString() + " to " + step.Title);
        Press(step.Key);
        EXPECT_EQ(Form.Timer1.Enabled(), step.Running);
        EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), step.Speed);
        EXPECT_EQ(Form.windowTitle(), step.Title);
    }
    // Six doublings lead from 1 to 64; the four presses left over must not go past it.
    for (int i = 0; i < 10; ++i)
        Press(Qt::Key_Plus);
    EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), 64);
    Press(QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(Form.windowTitle(), "Mivel");

    // Copied before the key is pressed, as the press changes the field itself.
    const std::int8_t before = CitySim(Form).Rames[CitySim(Form).NRame].Dir;
    Press(Qt::Key_S);
    EXPECT_EQ(CitySim(Form).Rames[CitySim(Form).NRame].Dir, -before);

    Form.Button3->click();
    EXPECT_EQ(Form.windowTitle(), "Mivel — paused") << "paused by the button too";
    Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(Form.isVisible());
    // Closing also drops the frame's image, though the form object lives on in the fixture.
    EXPECT_TRUE(CityFrame(Form).FrameBitmap.isNull());
}

TEST_F(Keys, LettersTypedIntoAnEditBoxStayThere)
{
    Form.Button3->click();  // paused, so that no tick rewrites the box
    Form.Edit3->setFocus();
    Form.Edit3->SelectAll();
    QTest::keyClicks(QApplication::focusWidget(), "ps+-");
    EXPECT_EQ(Form.Edit3->Text(), "ps+-");
    // A "p" taken as a shortcut would have started the timer again; likewise "s" would turn train
    // 1 and "+" or "-" would touch the speed.
    EXPECT_FALSE(Form.Timer1.Enabled());
    EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), 1);
    EXPECT_EQ(CitySim(Form).Rames[1].Dir, 1);
}

TEST_F(Keys, EachButtonsTooltipNamesItsKey)
{
    EXPECT_TRUE(Form.Button1->toolTip().contains("(S)"));
    EXPECT_TRUE(Form.Button2->toolTip().contains("(P)"));
    EXPECT_TRUE(Form.Button3->toolTip().contains("(P)"));
    EXPECT_TRUE(Form.BitBtn1->toolTip().contains("(Ctrl+Q)"));
}

// Leaving full screen returns the window to the state it had before it: a
// maximised window is maximised again.
TEST_F(Keys, LeavingFullScreenReturnsToTheStateBeforeIt)
{
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(testing::Message() << (leave == Qt::Key_F11 ? "F11" : "Escape")
                                            << (maximised ? ", maximised" : ", normal"));
            // Set anew each round, so that the state left by the round before does not count.
            maximised ? Form.showMaximized() : Form.showNormal();
            Press(Qt::Key_F11);
            EXPECT_TRUE(Form.isFullScreen());
            Press(leave);
            EXPECT_FALSE(Form.isFullScreen());
            EXPECT_EQ(Form.isMaximized(), maximised);
        }
    }
}

}  // namespace

}  // namespace Mivel
