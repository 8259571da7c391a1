/*
 * Tests that exceptions and unusable maps are reported to the user while the program runs on. The
 * ErrorReports fixture swaps the application's ShowError for a function that stores each title and
 * text, and its tests turn the event loop until the reports arrive. The map suites built on it run
 * a real window and compare its paint box with an image computed here. The ErrorBox tests leave
 * ShowError alone, so a real modal box opens, and a timer that fires inside the box's own event
 * loop reads and closes it.
 */
#include "app/Application.h"
#include "app/Unit1.h"
#include "tests/app/TestMap.h"
#include "tests/support/MapFiles.h"

#include "app/PaintBox.h"
#include "tests/app/WindowAccess.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Mivel {

namespace {

struct Report {
    QString Title;
    QString Text;
};

// Collects what would have gone into error boxes.
class ErrorReports : public ::testing::Test {
protected:
    ErrorReports()
    {
        // The function holds this fixture's address while the application outlives the test, so
        // the destructor has to put ShowErrorBox back. The ErrorBox tests depend on that too.
        App.ShowError = [this](const QString& title, const QString& text) {
            Reports.push_back({title, text});
        };
    }
    ~ErrorReports() override { App.ShowError = ShowErrorBox; }

    // Turns the event loop for at most two seconds. It stops at count or more, so tests that
    // expect an exact number compare the size afterwards.
    bool WaitForReports(std::size_t count)
    {
        return QTest::qWaitFor([&] { return Reports.size() >= count; }, 2000);
    }

    // Needs the TApplication that main creates before the tests run; under a plain QApplication
    // the cast would give null.
    TApplication& App = *qobject_cast<TApplication*>(QCoreApplication::instance());
    std::vector<Report> Reports;
};

TEST(DefaultTitle, IsTheExecutableNameWithoutExtensionCapitalisedOnlyFirst)
{
    // The folder and the last extension go, the first letter stays as it is and the rest is
    // lowered: MIVEL.EXE gives Mivel, mivel stays mivel, and Mivel.Old.bin keeps its inner part as
    // Mivel.old.
    const struct {
        const char* Path;
        const char* Title;
    } cases[] = {
        {"/usr/bin/mivel", "mivel"},
        {"/opt/MIVEL.EXE", "Mivel"},
        {"/opt/Mivel.Old.bin", "Mivel.old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(DefaultTitle(c.Path), c.Title);
    }
}

struct Thrown {
    const char* Name;
    std::function<void()> Throw;
    const char* Message;
};

// GoogleTest finds this by argument type and prints the name; without it, it would dump the bytes
// of the struct.
void PrintTo(const Thrown& param, std::ostream* out)
{
    *out << param.Name;
}

class HandlerException : public ErrorReports, public ::testing::WithParamInterface<Thrown> {};

TEST_P(HandlerException, IsReportedWithTheProgramsTitleAndTheProgramCarriesOn)
{
    // Thrown from a timer, the exception leaves a handler called by the event loop, not the test
    // body. The second timer below shows that the loop survived it.
    QTimer::singleShot(0, GetParam().Throw);
    ASSERT_TRUE(WaitForReports(1));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Title, DefaultTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(Reports[0].Text, GetParam().Message);

    bool later = false;
    QTimer::singleShot(0, [&] { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    AnyKind, HandlerException,
    ::testing::Values(
        Thrown{"StdException", [] { throw std::runtime_error("Something failed."); },
               "Something failed."},
        Thrown{"Other", [] { throw 42; }, "Unexpected error."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ErrorReports, FailingTickIsReportedAndTheTimerTicksOn)
{
    TTestMap map;
    TForm1 form(map.Path());
    int ticks = 0;
    // The second tick throws before it reaches the form's own handler, the others pass on to it.
    // Waiting for ten ticks proves that the timer fired eight more times after the failure.
    form.Timer1.OnTimer = [&] {
        if (++ticks == 2)
            throw std::runtime_error("Tick failed.");
        form.Timer1Timer();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 10; }, 2000));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Text, "Tick failed.");
    EXPECT_TRUE(form.Timer1.Enabled());
}

// The paint box as the window paints it.
QImage Painted(TForm1& form)
{
    // Images of different formats compare as unequal, so the grab is brought to the format that
    // Blank uses.
    return form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The paint box with nothing drawn on it.
QImage Blank(const TForm1& form)
{
    QImage blank(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
    blank.fill(form.palette().window().color());
    return blank;
}

// A map that cannot be used: the window comes up without it and runs on.
class UnusableMap : public ErrorReports, public ::testing::WithParamInterface<TBadMap> {};

TEST_P(UnusableMap, IsReportedOnceTheWindowIsUpAndTicksGoOnWithoutDrawing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = GetParam().Make(folder.path());
    // An empty path says that this bad file cannot be made on this machine.
    if (path.empty())
        GTEST_SKIP() << "cannot be set up here";
    TForm1 form(path);
    // The constructor must leave the report to the event loop, which has not turned yet.
    EXPECT_TRUE(Reports.empty()) << "reported from inside the window's creation";
    form.show();

    ASSERT_TRUE(WaitForReports(1));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Title, App.Title);
    EXPECT_EQ(Reports[0].Text.toStdString(), ExpectedMessage(GetParam(), path));

    EXPECT_EQ(form.Edit1->Text(), "915");
    EXPECT_EQ(form.Edit2->Text(), "10");
    EXPECT_TRUE(CityFrame(form).MapBitmap.isNull());
    EXPECT_TRUE(CityFrame(form).FrameBitmap.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return CitySim(form).TickCounter >= 100; }, 5000));
    EXPECT_EQ(form.Edit7->Text(), "1");
    // A hundred ticks without a map have added no second report.
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Painted(form), Blank(form));
}

INSTANTIATE_TEST_SUITE_P(EveryBadFile, UnusableMap, ::testing::ValuesIn(BadMaps()),
                         [](const auto& info) { return std::string(info.param.Name); });

// An unusual but valid map: loaded as it is, trains drawn on it, and shown
// unscaled at the paint box's corner, clipped to it.
class UnusualMap : public ErrorReports, public ::testing::WithParamInterface<TUnusualMap> {};

TEST_P(UnusualMap, LoadsWithoutReportAndThePaintBoxShowsTheFrame)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TForm1 form(WriteMap(GetParam(), folder.path()));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return CitySim(form).TickCounter >= 100; }, 5000));
    EXPECT_TRUE(Reports.empty()) << Reports.front().Text.toStdString();

    // No event loop turns between these reads and the grab below, so no tick can change the frame
    // in between.
    const QImage map = CityFrame(form).MapBitmap;
    const QImage frame = CityFrame(form).FrameBitmap;
    EXPECT_EQ(map, ExpectedImage(GetParam()));
    // Train 1 runs from tick 90; where the map lies under its dot, it shows.
    const TRect mapArea = Bounds(0, 0, map.width(), map.height());
    const TRect dot = CityFrame(form).DotRect[1];
    // The intersection equals the dot only if the dot lies wholly on the map.
    if (IntersectRect(dot, mapArea) == dot)
        EXPECT_NE(frame, map) << "no train drawn";
    else
        EXPECT_EQ(frame, map) << "drawn beyond the map";

    QImage expected = Blank(form);
    // A map larger than the paint box is cut off at its edges, and a smaller one leaves the
    // background showing around it.
    const QRect shared = frame.rect().intersected(expected.rect());
    for (int y = 0; y < shared.height(); ++y)
        for (int x = 0; x < shared.width(); ++x)
            expected.setPixel(x, y, frame.pixel(x, y));
    EXPECT_EQ(Painted(form), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UnusualMap, ::testing::ValuesIn(UnusualMaps()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ErrorBox, ShowsMessageOkAndCriticalIconWhileTicksGoOn)
{
    TTestMap folder;
    TForm1 form(folder.FilePath("absent.bmp").toStdString());
    form.show();

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    std::uint32_t ticksAtOpen = 0, ticksAtClose = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (clock.elapsed() > 5000) {
            box->reject();  // ticks stopped: fail rather than hang in the box
        } else if (ticksAtOpen == 0) {
            // Zero doubles as the mark for a box not yet read, so a counter still at 0 is simply
            // read again at the next timeout.
            ticksAtOpen = CitySim(form).TickCounter;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
        } else if (CitySim(form).TickCounter > ticksAtOpen + 10) {
            ticksAtClose = CitySim(form).TickCounter;
            box->accept();
        }
    });
    watcher.start(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticksAtClose != 0; }, 5000));

    EXPECT_EQ(title, DefaultTitle(QCoreApplication::applicationFilePath()));
    EXPECT_TRUE(text.startsWith("Cannot open file \"")) << text.toStdString();
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_GT(ticksAtClose, ticksAtOpen);
}

// A failure that comes back at once, as a paint that throws on every
// attempt, opens no box over the open one: one box, with a line in it that
// counts the failures since, and the next box once it is closed.
TEST(ErrorBox, FailuresWhileItIsOpenAreCountedInItNotShownInBoxesOfTheirOwn)
{
    const auto fail = [] { throw std::runtime_error("Tick failed."); };
    // The first failure opens the box and the other three arrive while it is open, hence the count
    // of 3 below.
    for (int i = 0; i < 4; ++i)
        QTimer::singleShot(0, fail);

    std::vector<QString> closed;  // each box's message and what stood under it, as it closed
    int mostOpen = 0;
    QElapsedTimer sinceLastClose;
    sinceLastClose.start();
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        int open = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            open += qobject_cast<const QMessageBox*>(window) && window->isVisible();
        // The maximum is kept over the whole test, so a second box seen at any timeout fails it
        // even if it has gone by the end.
        mostOpen = std::max(mostOpen, open);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || sinceLastClose.elapsed() < 300)  // time for every failure to come in
            return;
        closed.push_back(box->text() + " | " + box->informativeText());
        box->accept();
        sinceLastClose.restart();
    });
    watcher.start(20);
    // The text is stored before the box is accepted, so the wait also asks that no modal box is
    // left. A failure sent sooner could be counted in the old box instead of opening the next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closed.empty() && !QApplication::activeModalWidget(); }, 5000));
    QTimer::singleShot(0, fail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.size() >= 2 && !QApplication::activeModalWidget(); }, 5000));

    EXPECT_EQ(mostOpen, 1);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0], "Tick failed. | 3 more errors occurred after this one.");
    EXPECT_EQ(closed[1], "Tick failed. | ") << "the count starts again with the next box";
}

}  // namespace

}  // namespace Mivel
