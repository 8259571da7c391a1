/*
 * Checks that an exception thrown in a handler ends as one error report and leaves the window
 * working. The fixtures replace the application's error box with a recorder, so that no dialog
 * blocks the test, then make a paint, a click, a map load or a plain handler fail and compare the
 * recorded text and detail.
 */
#include "app/Application.h"
#include "app/Controls.h"
#include "app/Unit1.h"
#include "tests/app/ScreenReadBack.h"
#include "tests/app/TestMap.h"
#include "tests/support/MapFiles.h"

#include "app/PaintBox.h"
#include "tests/app/WindowAccess.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Mivel {

namespace {

struct DetailedReport {
    QString Text;
    QString Detail;
};

class GuardedHandlers : public ::testing::Test {
protected:
    GuardedHandlers()
    {
        App.ShowError = [this](const QString&, const QString& text, const QString& detail) {
            Reports.push_back({text, detail});
        };
    }
    // The application object outlives each test, and the recorder captures this fixture, so the
    // real box must be put back before the fixture goes.
    ~GuardedHandlers() override { App.ShowError = ShowErrorBox; }

    // Runs the event loop while it waits, so a report made from a later event still arrives. Gives
    // up after two seconds.
    bool WaitForReports(std::size_t count)
    {
        return QTest::qWaitFor([&] { return Reports.size() >= count; }, 2000);
    }

    TApplication& App = *qobject_cast<TApplication*>(QCoreApplication::instance());
    std::vector<DetailedReport> Reports;
};

// The base class installs the recorder before Form is built and removes it after Form is
// destroyed, so failures at either end are recorded too.
class GuardedWindow : public GuardedHandlers {
protected:
    GuardedWindow()
    {
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Form.Button3->click();  // Pause: the test drives the ticks
        for (int i = 0; i < 300; ++i)
            Form.Timer1Timer();
        Settle(Form);
    }

    QImage Frame() const { return CityFrame(Form).FrameBitmap.convertToFormat(QImage::Format_RGB32); }

    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(GuardedWindow, AThrowHalfwayThroughAPaintIsReportedAndTheAreaPaintedAgain)
{
    // Only the first paint throws. Its magenta would stay on the screen if the area weren't
    // painted again, and the comparison with the frame would fail.
    bool thrown = false;
    Form.PaintBox1->OnPaint = [&](QPaintEvent* event) {
        if (!thrown) {
            thrown = true;
            QPainter(Form.PaintBox1).fillRect(Form.PaintBox1->rect(), Qt::magenta);
            throw std::runtime_error("Paint failed.");
        }
        Form.FormPaint(event);
    };
    Form.PaintBox1->update();
    ASSERT_TRUE(WaitForReports(1));
    Settle(Form);

    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Text, "Paint failed.");
    EXPECT_EQ(OnScreen(Form), Frame());
}

TEST_F(GuardedWindow, AThrowFromARealClickIsReportedAndTheWindowGoesOn)
{
    OnClick(Form.Button1, [] { throw std::runtime_error("Click failed."); });
    const std::int8_t before = CitySim(Form).Rames[1].Dir;
    QTest::mouseClick(Form.Button1, Qt::LeftButton);
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_EQ(Reports[0].Text, "Click failed.");
    // The direction changes sign, for example from 1 to -1, so the throwing handler was added to
    // the button's own and didn't replace it.
    EXPECT_EQ(CitySim(Form).Rames[1].Dir, -before) << "the button's own handler ran";

    for (int i = 0; i < 50; ++i)
        Form.Timer1Timer();
    Settle(Form);
    EXPECT_EQ(OnScreen(Form), Frame());
    EXPECT_EQ(Reports.size(), 1u);
}

// The box keeps its message and adds the full path of the file tried.
TEST_F(GuardedHandlers, AMapThatCannotBeUsedNamesItsFullPathAsTheDetail)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    for (const TBadMap& bad : BadMaps()) {
        const std::string made = bad.Make(folder.path());
        // An empty path means that this bad map wasn't made, so the case is skipped.
        if (made.empty())
            continue;
        // Loaded by the name relative to the current folder, as the program
        // loads the one it finds there.
        const std::string relative = QDir(folder.path()).relativeFilePath(QString::fromStdString(made)).toStdString();
        // The message repeats the path as it was given, while the detail is the same absolute path
        // for both forms.
        for (const std::string& path : {made, relative}) {
            SCOPED_TRACE(std::string(bad.Name) + " as " + path);
            Reports.clear();
            TForm1 form(path);
            ASSERT_TRUE(WaitForReports(1));
            EXPECT_EQ(Reports[0].Text.toStdString(), ExpectedMessage(bad, path));
            EXPECT_EQ(Reports[0].Detail, QFileInfo(QString::fromStdString(made)).absoluteFilePath());
        }
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previous);
}

TEST_F(GuardedHandlers, OtherFailuresHaveNoDetail)
{
    GuardHandler([] { throw std::runtime_error("Plain."); });
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_EQ(Reports[0].Text, "Plain.");
    EXPECT_EQ(Reports[0].Detail, "");
}

}  // namespace

}  // namespace Mivel
