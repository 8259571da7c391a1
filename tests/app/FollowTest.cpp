#include "app/follow/FollowedTrain.h"
#include "app/follow/TrainSelection.h"
#include "app/overlay/Notice.h"
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "display/CityFrame.h"
#include "display/SelectionRing.h"
#include "tests/app/PaintCounter.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"
#include "traffic/CityTrainDescription.h"


#include <QAccessible>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace Mivel {

namespace {

// Trains 1 and 2 running, their dots overlapping; train 3 elsewhere.
struct Crowd {
    TSimulation Sim;
    TMapFrame Frame = StartCityFrame();

    Crowd()
    {
        Sim.NRame = 4;
        for (int i = 1; i <= 3; ++i) {
            Sim.Rames[i].Active = true;
            Frame.Placed[static_cast<std::size_t>(i)] = true;
        }
        Frame.DotRect[1] = Bounds(100, 100, 6, 6);
        Frame.DotRect[2] = Bounds(103, 103, 6, 6);
        Frame.DotRect[3] = Bounds(300, 300, 6, 6);
        Frame.LabelRect[3] = Bounds(305, 305, 45, 15);
    }
};

TEST(TrainSelection, ClicksPickTheLowestThenTheNextThereAndNothingAwayFromTrains)
{
    Crowd crowd;
    TTrainSelection selection;
    int changes = 0;
    selection.OnChanged = [&] { ++changes; };
    const struct {
        QPoint At;
        int Selected;
    } clicks[] = {
        {{104, 104}, 1},  // both dots: the lowest
        {{104, 104}, 2},  // again: the next there
        {{104, 104}, 1},  // and round
        {{101, 101}, 1},  // only train 1 there
        {{320, 310}, 3},  // train 3's label
        {{320, 310}, 3},  // alone there: stays
        {{500, 50}, 0},   // the empty map clears
        {{107, 107}, 2},  // only train 2 there
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(testing::Message() << click.At.x() << ", " << click.At.y());
        selection.ClickAmong(TrainsDrawnAt(crowd.Frame, click.At.x(), click.At.y()));
        EXPECT_EQ(selection.Selected(), click.Selected);
    }
    EXPECT_EQ(changes, 6) << "a click that keeps the selection changes nothing";
}

TEST(TrainSelection, NextAndPreviousGoRoundTheRunningTrains)
{
    Crowd crowd;
    TTrainSelection selection;
    const struct {
        bool Next;
        int Selected;
    } steps[] = {{true, 1}, {true, 2}, {true, 3}, {true, 1}, {false, 3}, {false, 2}};
    for (const auto& step : steps) {
        step.Next ? selection.Next(RunningCityTrains(crowd.Sim)) : selection.Previous(RunningCityTrains(crowd.Sim));
        EXPECT_EQ(selection.Selected(), step.Selected);
    }
    selection.Clear();
    selection.Previous(RunningCityTrains(crowd.Sim));
    EXPECT_EQ(selection.Selected(), 3) << "from none, back to the last";

    TSimulation none;
    TTrainSelection idle;
    idle.Next(RunningCityTrains(none));
    EXPECT_EQ(idle.Selected(), 0);
}

class Follow : public ::testing::Test {
protected:
    Follow()
    {
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    }

    TTrainSelection& Selection() { return FollowOf(Form).Selection; }

    // The card's lines for the followed train, as the screen should show them.
    QString ExpectedCard(int number) const
    {
        QStringList lines;
        for (const std::string& line : CityTrainCard(CitySim(Form), number, 1))
            lines.append(QString::fromStdString(line));
        return lines.join('\n');
    }

    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            Form.Timer1Timer();
    }

    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(Follow, TheCardFollowsTheTrainInTheFarthestCornerAndIsRewrittenOnlyWhenItChanges)
{
    Form.Button3->click();  // the test drives the ticks
    TickCityTo(Form, 200);
    QLabel* card = FollowOf(Form).Card;
    EXPECT_FALSE(card->isVisible());

    QTest::mouseClick(Form.PaintBox1, Qt::LeftButton, {}, DotOnScreen(Form, 1));
    ASSERT_EQ(Selection().Selected(), 1);
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->text(), "Rame1 \u00B7 segment 4 \u00B7 outbound\n"
                            "x 144.91, y 537.40\n"
                            "110.0 of 915 along the line\n"
                            "805.0 to the far terminus \u00B7 8.05 s");
    // Train 1 is in the bottom left quarter of the map: the card stands top right.
    EXPECT_EQ(card->geometry().right(), Form.PaintBox1->geometry().right() - 8);
    EXPECT_EQ(card->y(), Form.PaintBox1->y() + 8);

    TPaintCounter counter;
    card->installEventFilter(&counter);
    Settle(Form);
    counter.Count = 0;
    FollowOf(Form).Refresh();
    Settle(Form);
    EXPECT_EQ(counter.Count, 0) << "nothing changed, nothing redrawn";
    Tick(1);
    Settle(Form);
    EXPECT_GE(counter.Count, 1);

    // Faster, the time to the terminus shrinks at once.
    QTest::keyClick(&Form, Qt::Key_Plus);
    EXPECT_EQ(card->text(), "Rame1 \u00B7 segment 4 \u00B7 outbound\n"
                            "x 145.59, y 536.67\n"
                            "111.0 of 915 along the line\n"
                            "804.0 to the far terminus \u00B7 4.02 s");
    card->removeEventFilter(&counter);
}

TEST_F(Follow, KeysSelectRoundTheTrainsAndEscapeLeavesFullScreenFirst)
{
    Form.Button3->click();
    Tick(300);  // trains 1 to 3 run
    const struct {
        Qt::Key Key;
        int Selected;
    } steps[] = {{Qt::Key_BracketRight, 1}, {Qt::Key_BracketRight, 2}, {Qt::Key_BracketRight, 3},
                 {Qt::Key_BracketRight, 1}, {Qt::Key_BracketLeft, 3},  {Qt::Key_Escape, 0},
                 {Qt::Key_BracketLeft, 3}};
    for (const auto& step : steps) {
        QTest::keyClick(&Form, step.Key);
        EXPECT_EQ(Selection().Selected(), step.Selected);
    }
    Form.showFullScreen();
    QTest::keyClick(&Form, Qt::Key_Escape);
    EXPECT_FALSE(Form.isFullScreen());
    EXPECT_EQ(Selection().Selected(), 3);
    QTest::keyClick(&Form, Qt::Key_Escape);
    EXPECT_EQ(Selection().Selected(), 0);
    EXPECT_FALSE(FollowOf(Form).Card->isVisible());
}

TEST_F(Follow, TheCardIsANamedTextAndSelectingIsAnnounced)
{
    Form.Button3->click();
    Tick(100);
    QTest::keyClick(&Form, Qt::Key_BracketRight);
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(FollowOf(Form).Card);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role(), QAccessible::StaticText);
    EXPECT_EQ(card->text(QAccessible::Name), "Selected train");
    ASSERT_NE(card->textInterface(), nullptr);
    EXPECT_EQ(card->textInterface()->text(0, card->textInterface()->characterCount()), FollowOf(Form).Card->text());
    EXPECT_EQ(card->text(QAccessible::Value), FollowOf(Form).Card->text());
    EXPECT_TRUE(FollowOf(Form).Card->text().startsWith("Rame1 "));

    auto* notice = TNotice::Latest(Form.PaintBox1);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(notice);
    EXPECT_EQ(said->role(), QAccessible::Notification);
    EXPECT_EQ(said->text(QAccessible::Name), "Rame1 selected");
}

// The card takes the corner farthest from the train: at the start terminus
// the top right, near the far one the bottom left, where the notice would
// otherwise cover it.
TEST_F(Follow, TheNoticeKeepsClearOfTheCard)
{
    Form.Button3->click();
    for (const int ticks : {100, 800}) {
        SCOPED_TRACE(ticks);
        Tick(ticks);
        QTest::keyClick(&Form, Qt::Key_Escape);
        QTest::keyClick(&Form, Qt::Key_BracketRight);
        const auto* notice = TNotice::Latest(Form.PaintBox1);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(FollowOf(Form).Card->isVisible());
        EXPECT_FALSE(notice->geometry().intersects(FollowOf(Form).Card->geometry()));
        EXPECT_TRUE(Form.PaintBox1->geometry().contains(notice->geometry()));
    }
}

// Qt turns the second press of two quick clicks into a double click: it
// moves the selection on as a second click does.
TEST_F(Follow, AQuickSecondClickWhereTrainsStandTogetherPicksTheNextOfThem)
{
    // Two trains that leave a tick apart and crawl: they stand together.
    TLineFile file;
    file.Name = "Together";
    file.MapWidth = PaintBoxWidth;
    file.MapHeight = PaintBoxHeight;
    TFileLine line;
    line.Name = "L";
    line.Code = "L";
    line.Vertices = {{100, 100}, {600, 100}};
    line.Trains = 2;
    line.Headway = 0.01;
    line.Speed = 1;
    file.Lines = {line};
    QImage map(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
    map.fill(Qt::gray);
    RunLineFile(Form, {file, map, {}});
    Form.Button3->click();
    Tick(200);  // trains 1 and 2 run
    ASSERT_EQ(Form.Traffic().Trains()->RunningTrains(), (std::vector<int>{1, 2}));
    ASSERT_EQ(Form.Traffic().Trains()->Train(2).Dot, Form.Traffic().Trains()->Train(1).Dot);
    QTest::mouseClick(Form.PaintBox1, Qt::LeftButton, {}, DotOnScreen(Form, 1));
    ASSERT_EQ(Selection().Selected(), 1);
    QTest::mouseDClick(Form.PaintBox1, Qt::LeftButton, {}, DotOnScreen(Form, 1));
    EXPECT_EQ(Selection().Selected(), 2);
}

// A screen reader hears the card when the train's segment or direction, and
// so the terminus ahead, changes, and otherwise at most once a second; the
// screen shows every change.
TEST_F(Follow, AssistiveTechnologyHearsTheCardWhenTheTrainTurnsAndAtMostOnceASecondOtherwise)
{
    Form.Button3->click();
    Tick(100);
    QTest::keyClick(&Form, Qt::Key_BracketRight);
    ASSERT_EQ(Selection().Selected(), 1);

    int told = 0;
    FollowOf(Form).Announce = [&](QAccessibleEvent* event) {
        told += event->type() == QAccessible::TextUpdated && event->object() == FollowOf(Form).Card;
    };
    QElapsedTimer clock;
    clock.start();
    int turns = 0;
    QString heading = FollowOf(Form).Card->text().section('\n', 0, 0);
    for (int i = 0; i < 300; ++i) {
        Tick(1);
        ASSERT_EQ(FollowOf(Form).Card->text(), ExpectedCard(1)) << "tick " << i;
        const QString now = FollowOf(Form).Card->text().section('\n', 0, 0);
        turns += now != heading;
        heading = now;
    }
    const qint64 seconds = clock.elapsed() / 1000;

    ASSERT_GE(turns, 2) << "the run should cross segments";
    EXPECT_GE(told, turns);
    EXPECT_LE(told, turns + 1 + seconds);
}

// Notices and the card keep their places over the map when it grows: the
// notice centred at its bottom, the card in the corner farthest from the
// train at the map's new scale.
TEST_F(Follow, TheNoticeAndTheCardArePlacedAgainWhenTheMapGrows)
{
    Form.Button3->click();
    // Train 1 just right of the middle of the map: a card placed by the old
    // scale would take the wrong corner once the map has grown by half.
    int ticks = 0;
    const auto middle = [&] { return (CityFrame(Form).DotRect[1].Left + CityFrame(Form).DotRect[1].Right) / 2.0; };
    for (; ticks < 3000 && !(CitySim(Form).Rames[1].Active && middle() > 360 && middle() < 500); ++ticks)
        Tick(1);
    ASSERT_LT(ticks, 3000);
    QTest::keyClick(&Form, Qt::Key_BracketRight);
    ASSERT_EQ(Selection().Selected(), 1);
    const QLabel* notice = TNotice::Latest(Form.PaintBox1);
    ASSERT_NE(notice, nullptr);

    Form.resize(1209, 900);
    Settle(Form);
    ASSERT_EQ(Form.View().WindowScale, 1.5);
    const QRect map = Form.PaintBox1->geometry();
    const QRect card = FollowOf(Form).Card->geometry();
    EXPECT_LE(std::abs(notice->geometry().center().x() - map.center().x()), 1);
    EXPECT_TRUE(map.contains(notice->geometry()));
    EXPECT_GT(notice->geometry().top(), map.center().y()) << "at the bottom of the map";
    EXPECT_EQ(card.x(), map.x() + 8) << "the train is in the right half";
    EXPECT_FALSE(notice->geometry().intersects(card));
}

// Without a map no train is drawn: none is under the pointer, a click
// selects none, and the keys that follow one say why they cannot.
TEST(FollowWithoutTheMap, NoTrainIsUnderThePointerNorSelectedAndTheKeysSaySo)
{
    TTestMap folder;
    TForm1 form(folder.FilePath("absent.bmp").toStdString());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Button3->click();
    for (int i = 0; i < 300; ++i)
        form.Timer1Timer();
    ASSERT_TRUE(CitySim(form).Rames[1].Active);
    const TRect dot = CityFrame(form).DotRect[1];
    const QPoint onDot(dot.Left + 2, dot.Top + 2);

    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, onDot, form.PaintBox1->mapToGlobal(onDot));
    QCoreApplication::sendEvent(form.PaintBox1, &help);
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();

    QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, onDot);
    EXPECT_EQ(FollowOf(form).Selection.Selected(), 0);
    for (const Qt::Key key : {Qt::Key_BracketRight, Qt::Key_BracketLeft}) {
        SCOPED_TRACE(key);
        QTest::keyClick(&form, key);
        EXPECT_EQ(FollowOf(form).Selection.Selected(), 0);
        const auto* notice = TNotice::Latest(form.PaintBox1);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), "No train can be followed without the map.");
    }
    EXPECT_FALSE(FollowOf(form).Card->isVisible());
}

}  // namespace

}  // namespace Mivel
