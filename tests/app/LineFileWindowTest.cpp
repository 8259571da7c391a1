/*
 * Drives a real TForm1 through opening, dropping, refusing and leaving line files, and checks what
 * the window then shows. The fixture builds the form on a test map and gathers what the opener
 * refuses in two lists. Time moves when a test calls Tick, which runs the timer handler by hand;
 * tests pause the window first so that the real timer adds no events of its own. Results are
 * compared with literal texts, with a separate simulation of the same file, or with sizes worked
 * out again in the test.
 */
#include "app/opening/LineFileOpener.h"
#include "app/overlay/Notice.h"
#include "app/Unit1.h"
#include "display/LineFileReadouts.h"
#include "display/SelectionRing.h"
#include "sim/LineFileSimulation.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "tests/display/FrameFixture.h"
#include "tests/support/LineFileFixtures.h"
#include "traffic/Traffic.h"

#include "app/follow/FollowedTrain.h"
#include "app/PaintBox.h"
#include "tests/app/WindowAccess.h"
#include "tests/app/WindowLineFiles.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <random>

namespace Mivel {

namespace {

class LineFileWindow : public ::testing::Test {
protected:
    LineFileWindow()
    {
        // The constructor body runs once all members are built, so the hook can append to both
        // lists. Refusals gets one path per refusal, while Problems grows by all its messages and
        // keeps them until a test clears it.
        Opener()->Refused = [this](const QString& path, const QStringList& problems) {
            Refusals.append(path);
            Problems += problems;
        };
    }

    // Searches the form's children at each use, so the tests rely on the form owning an opener
    // from its construction on.
    TLineFileOpener* Opener() { return Form.findChild<TLineFileOpener*>(); }

    // One call is one timer event, not one simulation tick: at speed 4 it advances what runs by 4
    // ticks. Calling the handler directly also works while a pause has stopped Timer1.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            Form.Timer1Timer();
    }

    TWindowLineFiles Files;
    TTestMap CityMap;
    // Declared after CityMap, whose path it needs at construction, and so destroyed before it.
    TForm1 Form{CityMap.Path()};
    QStringList Refusals;
    QStringList Problems;
};

TEST_F(LineFileWindow, AGoodFileReplacesWhatRunsKeepingTheSpeedAndEndingAPause)
{
    SpeedOf(Form).Set(4);
    Form.Button3->click();  // paused
    // Lets the first model run before it is replaced; without this, a fresh start and a
    // carried-over state would look alike.
    Tick(50);
    Opener()->Open(Files.Path("two.mivel.json"));
    ASSERT_TRUE(Refusals.isEmpty()) << Problems.join('\n').toStdString();

    EXPECT_TRUE(Form.Timer1.Enabled()) << "a pause ends";
    EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), 4) << "the speed stays";
    EXPECT_EQ(Form.windowTitle(), QString::fromUtf8("Mivel — Two lines — ×4"));
    EXPECT_EQ(Form.Traffic().Model().Frame().size(), QSize(600, 450));
    EXPECT_EQ(Form.Traffic().Trains()->RunningTrains().size(), 0u) << "the counter starts again";

    // The panel: the first line's train 1, as a run of the same file shows it.
    TLineFileSimulation reference = StartLineFileSimulation(*Files.Read("two.mivel.json").File);
    // Opening the file started Timer1 again, so the window is paused once more before its ticks
    // are matched with the reference.
    Form.Button3->click();
    Tick(60);
    // The window handled 60 events at speed 4, so the reference advances 240 single ticks to stand
    // at the same moment.
    for (int i = 0; i < 60 * 4; ++i)
        AdvanceLineFileTick(reference);
    const TReadouts expected = FormLineFileReadouts(reference);
    EXPECT_EQ(Form.Edit1->Text().toStdString(), LineFileLengthText(reference));
    EXPECT_EQ(Form.Edit2->Text(), "10");
    EXPECT_EQ(Form.Edit3->Text().toStdString(), expected.Edit3);
    EXPECT_EQ(Form.Edit4->Text().toStdString(), expected.Edit4);
    EXPECT_EQ(Form.Edit5->Text().toStdString(), expected.Edit5);
    EXPECT_EQ(Form.Edit6->Text().toStdString(), expected.Edit6);
    EXPECT_EQ(Form.Edit7->Text().toStdString(), expected.Edit7);
    EXPECT_EQ(Form.Edit9->Text().toStdString(), expected.Edit9);

    // "Sens" turns the line file's trains.
    Form.Button1->click();
    SpeedOf(Form).Set(1);
    Tick(1);
    AdvanceLineFileTick(reference);
    // The expected texts were formed before the click, so this asks that Edit9 no longer shows
    // what it showed then.
    EXPECT_NE(Form.Edit9->Text().toStdString(), expected.Edit9);
}

TEST_F(LineFileWindow, ADroppedFileOpensAndTheCityLineComesBackWithCtrlShiftO)
{
    Form.show();
    Form.activateWindow();
    // Key presses act on the active window, so the test stops here if the window system never
    // activates it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    DropOn(Form, Files.Path("two.mivel.json"));
    EXPECT_EQ(Form.windowTitle(), "Mivel — Two lines");
    EXPECT_EQ(Form.PaintBox1->size(), QSize(600, 450)) << "a map smaller than the city's is shown at its size";

    // Pauses and runs the file's line for a while, so that the enabled timer and the zero counter
    // below are the doing of Ctrl+Shift+O.
    Form.Button3->click();
    Tick(30);
    QTest::keyClick(&Form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form.windowTitle(), "Mivel");
    EXPECT_EQ(Form.Edit1->Text(), "915");
    EXPECT_EQ(CitySim(Form).TickCounter, 0u);
    EXPECT_TRUE(Form.Timer1.Enabled());
    EXPECT_EQ(Form.PaintBox1->geometry(), QRect(16, 16, 694, 579));
    // With the counter at 0 the frame is the bare map. The conversion matters because QImage
    // equality fails when the pixel formats differ.
    EXPECT_EQ(Form.Traffic().Model().Frame().convertToFormat(QImage::Format_RGB32), CityMap.Image);
}

TEST_F(LineFileWindow, ABadFileListsEveryProblemAndWhatRunsGoesOn)
{
    Opener()->Open(Files.Path("two.mivel.json"));
    Form.Button3->click();
    Tick(40);
    // Keeps the address rather than a copy, to ask later whether the very same model object still
    // runs.
    const TMapModel* before = &Form.Traffic().Model();
    const QString edit3 = Form.Edit3->Text();

    Opener()->Open(Files.Path("bad.mivel.json"));
    ASSERT_EQ(Refusals, QStringList{Files.Path("bad.mivel.json")});
    // Asserted before the list is indexed. Two entries from one refusal show that checking goes on
    // past the first problem in the file.
    ASSERT_EQ(Problems.size(), 2);
    EXPECT_TRUE(Problems[0].startsWith(Files.Path("bad.mivel.json") + ": lines[0].vertices: "));
    EXPECT_TRUE(Problems[1].startsWith(Files.Path("bad.mivel.json") + ": lines[0].trains: "));
    EXPECT_EQ(&Form.Traffic().Model(), before) << "what runs is untouched";
    EXPECT_EQ(Form.Edit3->Text(), edit3);
    EXPECT_FALSE(Form.Timer1.Enabled()) << "the pause stays too";

    // The hook appends, so the two earlier messages would otherwise be counted with those of the
    // missing file.
    Problems.clear();
    DropOn(Form, Files.Path("missing.mivel.json"));
    ASSERT_EQ(Problems.size(), 1);
    EXPECT_TRUE(Problems[0].contains("cannot be read"));
}

// The window at the size a map gives it: smaller maps at their size, larger
// ones shrunk to fit the screen's room with the column beside them, and the
// window kept on the screen.
TEST_F(LineFileWindow, TheMapAreaTakesTheMapsProportions)
{
    // The window is not shown: a title bar stands for its frame.
    const QSize titleBar(0, Form.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The room left for the window's contents: the screen's available area less the height of a
    // title bar.
    const QSize room = Form.screen()->availableGeometry().size() - titleBar;
    const struct {
        const char* Name;
        QSize Map;
    } cases[] = {{"smaller", {300, 200}}, {"taller", {400, 700}}, {"larger", {1600, 1200}}, {"very wide", {4000, 500}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLineFile file;
        file.Name = c.Name;
        file.MapWidth = c.Map.width();
        file.MapHeight = c.Map.height();
        TFileLine line;
        line.Vertices = {{1, 1}, {100, 100}};
        file.Lines = {line};
        QImage map(c.Map, QImage::Format_RGB32);
        map.fill(Qt::white);
        RunLineFile(Form, {file, map, {}});

        const bool fits = c.Map.width() <= 694 && c.Map.height() <= 579;
        // The constants are what the window needs around the map: 862 - 694 = 168 across, and 16 +
        // 12 = 28 down. The tighter direction decides, and 1.0 caps it so that no map is enlarged.
        // With a room of 1920 by 1050, the 1600 by 1200 map gets min(1, 1752 / 1600, 1022 / 1200),
        // about 0.852. The 400 by 700 map also takes this path, being higher than 579, though it
        // may still end up at scale 1.
        const double scale = fits ? 1 : std::min({1.0, (room.width() - 168.0) / c.Map.width(),
                                                  (room.height() - 28.0) / c.Map.height()});
        // Rounded up, so a fraction of a pixel at the right or bottom edge still gets a whole one.
        const QSize shown(std::ceil(c.Map.width() * scale), std::ceil(c.Map.height() * scale));
        EXPECT_DOUBLE_EQ(Form.View().WindowScale, scale);
        EXPECT_EQ(Form.PaintBox1->geometry(), QRect(QPoint(16, 16), shown));
        EXPECT_EQ(Form.Panel1->pos(), QPoint(16 + shown.width() + 10, 32)) << "the column beside the map";
        EXPECT_EQ(Form.BitBtn1->pos(), QPoint(16 + shown.width() + 34, 544));
        // The height never drops below 607, which is 579 + 28, so a low map leaves the column its
        // space. The 300 by 200 map gives a window of 468 by 607.
        EXPECT_EQ(Form.size(), QSize(862 + shown.width() - 694, std::max(607, 16 + shown.height() + 12)));
        EXPECT_EQ(Form.Traffic().Model().Frame().size(),
                  QSize(std::ceil(c.Map.width() * Form.View().FrameScale()), std::ceil(c.Map.height() * Form.View().FrameScale())));
        // The minimum height can exceed a small screen's room whatever the map, so the position is
        // checked just for windows that can fit.
        if (Form.width() <= room.width() && Form.height() <= room.height()) {
            EXPECT_TRUE(Form.screen()->availableGeometry().contains(QRect(Form.pos(), Form.size() + titleBar)))
                << "a window that fits the screen stays on it";
        }
    }
}

TEST_F(LineFileWindow, TooltipsTheCardAndTheMapDescriptionNameTheLine)
{
    Opener()->Open(Files.Path("two.mivel.json"));
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    Form.Button3->click();
    Tick(120);
    TTrafficModel& model = *Form.Traffic().Trains();
    const std::vector<int> running = model.RunningTrains();
    // Calling front() or back() on an empty vector is undefined, so the test must end here if no
    // train has left.
    ASSERT_FALSE(running.empty());
    EXPECT_TRUE(model.Summary(running.front()).startsWith(QString::fromUtf8("A1 · line Ligne A · segment ")));
    EXPECT_TRUE(model.Summary(running.back()).contains(QString::fromUtf8(" · line Ligne B · ")));
    EXPECT_TRUE(Form.PaintBox1->accessibleDescription().startsWith("Map of Two lines with the lines Ligne A, Ligne B."));

    // With no train followed yet, this key picks A1, as the card and the notice confirm below.
    QTest::keyClick(&Form, Qt::Key_BracketRight);
    ASSERT_TRUE(FollowOf(Form).Card->isVisible());
    const QStringList card = FollowOf(Form).Card->text().split('\n');
    // Guards the indexing up to card[3].
    ASSERT_EQ(card.size(), 4);
    EXPECT_TRUE(card[0].startsWith(QString::fromUtf8("A1 · line Ligne A")));
    EXPECT_TRUE(card[2].endsWith(" along the line"));
    // Both endings are accepted, so the test does not depend on how far A1 has run after 120
    // events.
    EXPECT_TRUE(card[3].contains(" to Halles") || card[3].contains(" to the terminus")) << card[3].toStdString();
    const auto* notice = TNotice::Latest(Form.PaintBox1);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "A1 selected");
}

}  // namespace

}  // namespace Mivel
