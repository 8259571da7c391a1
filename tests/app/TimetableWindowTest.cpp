/*
 * Checks the timetable side of the main window: how a time is written and typed, and how the
 * clock, the speeds, the Ctrl+G dialog, the followed train and its card behave once the traffic
 * has a clock. The first two tests call the text functions alone. The others swap a model into a
 * real window, pause it and call the timer's handler themselves, so time moves by counted ticks or
 * by a jump. Some keep a reference to that model and change its end of service or a train's place
 * between steps, then read the widgets.
 */
#include "app/clock/ClockLabel.h"
#include "app/clock/ClockText.h"
#include "app/clock/TimeDialog.h"
#include "app/editor/LineEditor.h"
#include "app/follow/FollowedTrain.h"
#include "app/keys/KeyTable.h"
#include "app/keys/PlaybackSpeed.h"
#include "app/overlay/Notice.h"
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "display/LineMap.h"
#include "tests/app/PaintCounter.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"
#include "tests/app/WindowLineFiles.h"
#include "traffic/LineFileTraffic.h"
#include "traffic/Traffic.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Mivel {

namespace {

constexpr std::int64_t Hour = 360000;  // centiseconds

// The hours run past 24 into the following days, so the hour shown is what whole days leave over,
// and the date moves on by those days. For 25 * Hour + 10 * 6000 = 9,060,000, taking off a day of
// 8,640,000 leaves 420,000, shown as 01:10:00.
TEST(ServiceClockText, ShowsTheTimeAsAWatchDoesAndTheDayItFallsOn)
{
    const TServiceDay day{2027, 12, 31};
    // The expected day comes from the default locale's own long form, so the cases don't depend on
    // the language the machine runs in.
    const auto dayText = [](int y, int m, int d) { return QLocale().toString(QDate(y, m, d), QLocale::LongFormat); };
    const struct {
        std::int64_t Centiseconds;
        bool WithDay;
        QString Shown;
    } cases[] = {
        {8 * Hour, false, "08:00:00"},
        {8 * Hour + 99, false, "08:00:00"},  // a second shows whole until it is over
        {24 * Hour - 1, true, "23:59:59\n" + dayText(2027, 12, 31)},
        {25 * Hour + 10 * 6000, true, "01:10:00\n" + dayText(2028, 1, 1)},  // 25:10, the next day
        {47 * Hour + 59 * 6000 + 5999, false, "23:59:59"},
        {48 * Hour + 5, true, "00:00:00\n" + dayText(2028, 1, 2)},  // the clock goes on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Centiseconds);
        // With no day the text is the clock alone, without a line break. The last field is the one
        // TClockedTraffic fills with Now >= EndsAt.
        EXPECT_EQ(ServiceClockText({c.Centiseconds, c.WithDay ? std::optional(day) : std::nullopt, false}), c.Shown);
    }
}

// Accepted times run from 0:00 to 47:59:59, which is 47 * 3600 + 59 * 60 + 59 = 172799. Seconds
// may be left off and blanks at the ends are ignored. A refused text gives no value at all, which
// keeps it apart from 0:00, a value of zero.
TEST(ServiceClockText, TakesTimesOfTheServiceDayAsTyped)
{
    const struct {
        const char* Typed;
        std::optional<std::int32_t> Seconds;
    } cases[] = {
        {"8:00", 8 * 3600},   {"08:00:30", 8 * 3600 + 30}, {" 25:10 ", 25 * 3600 + 600}, {"47:59:59", 172799},
        {"0:00", 0},          {"48:00", std::nullopt},     {"7:5", std::nullopt},        {"8:60", std::nullopt},
        {"", std::nullopt},   {"8", std::nullopt},         {"-1:00", std::nullopt},      {"8:00:00:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        EXPECT_EQ(ParseTimeOfDay(c.Typed), c.Seconds);
    }
}

// A line file's trains with a timetable's clock the test holds: 08:00 at tick
// 0, on the day given, a centisecond a tick; service ends at EndsAt, and a
// jump past it leaves no train in service.
class TClockedTraffic : public TLineFileTraffic {
public:
    // The load must hold a file: it is dereferenced here without a check.
    TClockedTraffic(const TLineFileLoad& load, std::optional<TServiceDay> day)
        : TLineFileTraffic(*load.File, DrawLinesOnMap(load.Map, *load.File), load.Map,
                           QString::fromStdString(load.Path)),
          Day(day)
    {
    }

    // The end of service uses the same comparison as RunningTrains, so the clock says the service
    // is over at the very tick the list of trains becomes empty.
    std::optional<TServiceClock> Clock() const override { return TServiceClock{Now, Day, Now >= EndsAt}; }
    bool EveryLineTimetabled() const override { return true; }
    std::vector<int> RunningTrains() const override
    {
        return Now >= EndsAt ? std::vector<int>{} : TLineFileTraffic::RunningTrains();
    }

    std::int64_t Now = 8 * Hour;
    // Past midnight, so that a jump to 25:10 still lands in service. Tests move it while the model
    // runs.
    std::int64_t EndsAt = 26 * Hour;
    std::vector<std::int64_t> Jumps;
    std::optional<TRect> DotAt;  // where train 1 is said to be drawn, in place of where it is

protected:
    void Move() override
    {
        TLineFileTraffic::Move();
        ++Now;
    }
    // Sets the clock and leaves the trains where they stand. The time is recorded as it was asked
    // for, so a test can tell one jump from none or from two.
    void MoveToTime(std::int64_t centiseconds) override
    {
        Now = centiseconds;
        Jumps.push_back(centiseconds);
    }
    // Changes what the window is told about train 1, not where the model has it, so a test can put
    // the dot in a chosen corner without running the train there.
    TTrainView DescribeTrain(int number) const override
    {
        TTrainView train = TLineFileTraffic::DescribeTrain(number);
        if (DotAt && number == 1)
            train.Dot = *DotAt;
        return train;
    }

private:
    std::optional<TServiceDay> Day;
};

class TimetableWindow : public ::testing::Test {
protected:
    // The window is waited for until it is active because the tests press keys in it. A failure is
    // an EXPECT, as gtest's ASSERT macros return from the function and can't be used in a
    // constructor.
    TimetableWindow()
    {
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        Form.Button3->click();  // the test drives the ticks
    }

    // The window owns the model once Replace has it. The reference is taken before the move, which
    // leaves the pointer null, and it holds only while this model is the one running. Pause is
    // pressed again after the swap so that the test keeps driving the ticks.
    TClockedTraffic& RunClocked(std::optional<TServiceDay> day = std::nullopt)
    {
        auto model = std::make_unique<TClockedTraffic>(Files.Read("two.mivel.json"), day);
        TClockedTraffic& clocked = *model;
        Form.Traffic().Replace(std::move(model));
        Form.Button3->click();
        return clocked;
    }

    // Counts timer events, not centiseconds: at a speed of 1024 a single event moves the model
    // 1024 ticks.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            Form.Timer1Timer();
    }

    TClockLabel* Clock() const { return Form.findChild<TClockLabel*>(); }
    TTimeDialog* Dialog() const { return Form.findChild<TTimeDialog*>(); }

    // Ctrl+G, its dialog answered with `typed`, or cancelled without it.
    void GoTo(const QString& typed)
    {
        // An empty text means Cancel, so an empty field can't be submitted through here. The text
        // must be a time the dialog accepts: OK is disabled for others, a click on it would do
        // nothing, and the wait below would run out.
        PressKey(Form, Qt::Key_G, Qt::ControlModifier);
        TTimeDialog* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (typed.isEmpty()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
        } else {
            dialog->Field->setText(typed);
            buttons->button(QDialogButtonBox::Ok)->click();
        }
        QTRY_VERIFY(!Dialog());
    }

    // The map is declared before the window, which is built from its path; members are destroyed
    // in reverse order, so the folder outlives the window.
    TWindowLineFiles Files;
    TTestMap CityMap;
    TForm1 Form{CityMap.Path()};
};

// Runs the same checks twice, the second time after a timetable has come and gone, to show that
// nothing of it stays behind.
TEST_F(TimetableWindow, TheCityLineShowsNoClockAndKeepsItsSpeedsSensAndKeys)
{
    const QString sensTip = Form.Button1->toolTip();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "back from a timetable" : "at start");
        Tick(150);
        ASSERT_NE(Clock(), nullptr);
        EXPECT_TRUE(Clock()->isHidden());
        EXPECT_TRUE(Form.Button1->isEnabled());
        EXPECT_EQ(Form.Button1->toolTip(), sensTip);
        // Six steps lead from 1 to 64 by doubling; the others show that the speed stops there.
        for (int i = 0; i < 10; ++i)
            SpeedOf(Form).Faster();
        EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), 64);
        EXPECT_FALSE(SpeedOf(Form).Set(1024));
        PressKey(Form, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(Dialog(), nullptr) << "no time to go to";

        if (pass == 0) {
            RunClocked();
            // The speed of 64 carries over to the new model, so one step reaches 256, a speed the
            // city line refuses.
            SpeedOf(Form).Faster();
            ASSERT_EQ(SpeedOf(Form).TicksPerEvent(), 256);
            BackToTheCityLine(Form);
            EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), 64) << "falls back to the fastest the city line has";
        }
    }
}

TEST_F(TimetableWindow, TheClockTellsTheTimeShownAndIsReadAsText)
{
    RunClocked(TServiceDay{2027, 1, 4});
    TClockLabel* clock = Clock();
    ASSERT_FALSE(clock->isHidden());
    const QString monday = QLocale().toString(QDate(2027, 1, 4), QLocale::LongFormat);
    EXPECT_EQ(clock->text(), "08:00:00\n" + monday);
    EXPECT_EQ(clock->geometry().topLeft(), Form.PaintBox1->geometry().topLeft() + QPoint(8, 8));

    // 99 ticks make 08:00:00.99, still shown as the whole second; the hundredth turns it.
    Tick(99);
    EXPECT_EQ(clock->text(), "08:00:00\n" + monday);
    Tick(1);
    EXPECT_EQ(clock->text(), "08:00:01\n" + monday);

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(clock);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), "Clock");
    ASSERT_NE(read->textInterface(), nullptr);
    EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), clock->text());

    // Editing runs nothing: the clock waits.
    EditorOf(Form).Edit();
    EXPECT_TRUE(clock->isHidden());
}

TEST_F(TimetableWindow, DaySpeedsAndNoSensWhileEveryLineRunsTrips)
{
    RunClocked();
    EXPECT_FALSE(Form.Button1->isEnabled());
    EXPECT_NE(Form.Button1->toolTip(), "Reverse every train (S)");
    EXPECT_TRUE(Form.Button1->toolTip().contains("timetable"));
    // Doubles up to 64, then goes by fours. The repeated 1024 checks that a step beyond the
    // fastest changes nothing.
    for (const int speed : {2, 4, 8, 16, 32, 64, 256, 1024, 1024}) {
        SpeedOf(Form).Faster();
        EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), speed);
    }
    EXPECT_TRUE(Form.windowTitle().contains("1024"));
}

TEST_F(TimetableWindow, CtrlGIsOnTheMapsMenuWhileAClockRunsAndAlwaysInTheTableOfKeys)
{
    const auto menuHasCtrlG = [this] {
        const QPoint at(200, 200);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Form.PaintBox1->mapToGlobal(at));
        QCoreApplication::sendEvent(Form.PaintBox1, &event);
        auto* menu = Form.PaintBox1->findChild<QMenu*>();
        EXPECT_TRUE(menu && menu->isVisible());
        // The EXPECT above doesn't leave the lambda, so a missing menu has to be caught before it
        // is used.
        if (!menu)
            return false;
        const QList<QAction*> actions = menu->actions();
        const bool found = std::any_of(actions.begin(), actions.end(), [](const QAction* action) {
            return action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_G) && !action->text().isEmpty();
        });
        menu->close();
        return found;
    };
    EXPECT_FALSE(menuHasCtrlG()) << "the city line has no time to go to";
    RunClocked();
    EXPECT_TRUE(menuHasCtrlG());

    QTest::keyClick(&Form, Qt::Key_F1);
    const auto* rows = Form.findChild<TKeyTable*>()->findChild<QTableWidget*>();
    bool listed = false;
    for (int row = 0; row < rows->rowCount(); ++row)
        listed |= rows->item(row, 0)->text() == "Ctrl+G" && rows->item(row, 1)->text() == "Go to a time of the timetable";
    EXPECT_TRUE(listed);
}

TEST_F(TimetableWindow, GoingToATimeJumpsThereAndRepaintsTheMap)
{
    TClockedTraffic& clocked = RunClocked(TServiceDay{2027, 1, 4});
    Tick(12);
    // Paints still pending are let through before the counter is installed, so that the ones it
    // counts come from what follows.
    Settle(Form);
    TPaintCounter counter;
    Form.PaintBox1->installEventFilter(&counter);

    PressKey(Form, Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->Field->text(), "08:00:00") << "opens at the time shown";
    QPushButton* ok = Dialog()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    for (const char* refused : {"48:00", "8:6", ""}) {
        Dialog()->Field->setText(refused);
        EXPECT_FALSE(ok->isEnabled()) << refused;
    }
    Dialog()->Field->setText("25:10");
    ok->click();
    QTRY_VERIFY(!Dialog());
    // Exactly one jump, to 9,060,000: the refused texts moved nothing.
    EXPECT_EQ(clocked.Jumps, std::vector<std::int64_t>{25 * Hour + 10 * 6000});
    EXPECT_EQ(Clock()->text(), "01:10:00\n" + QLocale().toString(QDate(2027, 1, 5), QLocale::LongFormat));
    QTRY_VERIFY(counter.Count > 0);

    GoTo({});
    EXPECT_EQ(clocked.Jumps.size(), 1u) << "cancelled, nothing moves";
    Form.PaintBox1->removeEventFilter(&counter);
}

TEST_F(TimetableWindow, AFollowedTrainStaysThroughAJumpWhileInServiceAndTheEndOfServiceIsTold)
{
    TClockedTraffic& clocked = RunClocked();
    Tick(60);
    FollowOf(Form).SelectNext();
    ASSERT_EQ(FollowOf(Form).Selection.Selected(), 1);

    const QString ended = "Service has ended for the day.";
    GoTo("9:30");
    EXPECT_EQ(FollowOf(Form).Selection.Selected(), 1);
    EXPECT_NE(TNotice::Latest(Form.PaintBox1)->text(), ended);

    // The jump landed on 9:30:00.00 and service now ends at 9:30:00.50, so 49 ticks stay short of
    // the end and the fiftieth reaches it.
    clocked.EndsAt = 9 * Hour + 30 * 6000 + 50;
    Tick(49);
    EXPECT_NE(TNotice::Latest(Form.PaintBox1)->text(), ended);
    Tick(1);
    const TNotice* told = TNotice::Latest(Form.PaintBox1);
    EXPECT_EQ(told->text(), ended);
    Tick(100);
    // The same notice object is still the latest after 100 more ticks. The clock is then 150
    // centiseconds past 9:30, hence 09:30:01 below.
    EXPECT_EQ(TNotice::Latest(Form.PaintBox1), told) << "told once";
    EXPECT_EQ(Clock()->text(), "09:30:01") << "the clock goes on";

    clocked.EndsAt = 26 * Hour;
    GoTo("9:00");
    clocked.EndsAt = 9 * Hour;  // nothing in service any more at the next jump
    GoTo("10:00");
    EXPECT_EQ(FollowOf(Form).Selection.Selected(), 0) << "out of service, let go";
}

// Two trips on one line from 08:00: 901 in service to tick 300, 902 to 600.
TLineFile TwoTripsFile()
{
    // The file's times are in seconds and a tick is a centisecond, so 901's end at eight + 3 is
    // tick 300 and 902's at eight + 6 is tick 600. The trips run in opposite directions.
    constexpr std::int32_t eight = 8 * 3600;
    TFileLine line;
    line.Name = line.Code = "S1";
    line.Colour = 0xc8102e;
    line.Vertices = {{20, 40}, {120, 40}, {220, 40}};
    line.Stations = {{0, "Gare"}, {1, "Halles"}, {2, "Port"}};
    line.Trips = {{{{0, eight, eight + 1}, {2, eight + 3, eight + 3}}, "901"},
                  {{{2, eight, eight}, {0, eight + 6, eight + 6}}, "902"}};
    TLineFile file;
    file.Version = 2;
    file.Clock = eight;
    file.MapWidth = 240;
    file.MapHeight = 160;
    file.Lines = {line};
    return file;
}

TEST_F(TimetableWindow, AFollowedTripsTrainIsLetGoWhenItsTripEnds)
{
    const TLineFile file = TwoTripsFile();
    QImage map(file.MapWidth, file.MapHeight, QImage::Format_RGB32);
    map.fill(Qt::white);
    // The plain model is used here, not TClockedTraffic, since the trips' own times must decide
    // which trains are in service.
    Form.Traffic().Replace(std::make_unique<TLineFileTraffic>(file, DrawLinesOnMap(map, file), map));
    Form.Button3->click();
    TFollowedTrain& follow = FollowOf(Form);
    std::vector<int> changes;
    QObject::connect(&follow, &TFollowedTrain::SelectionChanged, [&] { changes.push_back(follow.Selection.Selected()); });

    Tick(10);
    follow.SelectNext();
    ASSERT_EQ(follow.Selection.Selected(), 1);
    // With the 10 ticks before, this makes 300, the moment of 901's last departure. That moment
    // still counts as in service; tick 301 doesn't.
    Tick(290);
    EXPECT_EQ(follow.Selection.Selected(), 1) << "at its last departure, still in service";
    EXPECT_TRUE(follow.Card->isVisible());
    EXPECT_FALSE(follow.Card->text().isEmpty());
    Tick(1);
    EXPECT_EQ(follow.Selection.Selected(), 0);
    EXPECT_TRUE(follow.Card->isHidden());
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));

    // At a day's speed the trip may end between two ticks shown.
    follow.SelectNext();
    ASSERT_EQ(follow.Selection.Selected(), 2);
    // One event leads from tick 301 to 1325, past 902's end at 600, so the window is never shown
    // the tick at which the trip ends.
    ASSERT_TRUE(SpeedOf(Form).Set(1024));
    Tick(1);
    EXPECT_EQ(follow.Selection.Selected(), 0);
    EXPECT_TRUE(follow.Card->isHidden());
}

// The clock holds the top left, and the corner expected is the farthest from the train of the
// three others. For a train at (350, 430), the top right is about 497 pixels away, the bottom left
// 351 and the bottom right 251.
TEST_F(TimetableWindow, TheCardLeavesTheClocksCornerToIt)
{
    TClockedTraffic& clocked = RunClocked();
    Tick(60);
    FollowOf(Form).SelectNext();
    ASSERT_EQ(FollowOf(Form).Selection.Selected(), 1);
    const QRect map = Form.PaintBox1->geometry();
    const QLabel* card = FollowOf(Form).Card;
    // The map is 600 x 450.
    const struct {
        const char* Where;
        QPoint Train;
        bool Left;
        bool Top;
    } cases[] = {
        {"top left: the far corner is free", {100, 100}, false, false},
        {"right of the bottom right quarter: bottom left", {560, 300}, true, false},
        {"low in the bottom right quarter: top right", {350, 430}, false, true},
        {"top right: bottom left", {500, 50}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Where);
        // A dot of 6 by 6 around the point: (100, 100) gives 97 to 103 both ways. Refresh then
        // places the card again without a tick.
        clocked.DotAt = Bounds(c.Train.x() - 3, c.Train.y() - 3, 6, 6);
        FollowOf(Form).Refresh();
        // A card in a corner stands 8 pixels in from the map's edges, so being at the left or at
        // the top can be read from one coordinate.
        EXPECT_EQ(card->x() == map.left() + 8, c.Left);
        EXPECT_EQ(card->y() == map.top() + 8, c.Top);
        EXPECT_FALSE(card->geometry().intersects(Clock()->geometry()));
    }
}

}  // namespace

}  // namespace Mivel
