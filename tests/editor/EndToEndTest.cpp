// The editor's promise, end to end: a new file over a picture, three clicks
// on the map, Ctrl+S and a name typed into the save dialog give a line file
// whose line runs through the points clicked, and the trace tool runs it;
// undo and redo, each saved, take a vertex away and bring it back.

#include "app/editor/LineEditor.h"
#include "app/PaintBox.h"
#include "app/Unit1.h"
#include "linefile/LineFileReader.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"
#include "tests/display/FrameFixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

// Types `name` into the save dialog as a user does, once the dialog is the
// active window and its name box has the focus, and presses Enter. A dialog
// that never gets there is closed, so the test fails instead of waiting.
void AnswerSaveDialog(const QString& name)
{
    QTimer::singleShot(0, [name] {
        QFileDialog* dialog = nullptr;
        QLineEdit* box = nullptr;
        const bool ready = QTest::qWaitFor(
            [&] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                box = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
                return box && dialog->isActiveWindow() && box->hasFocus();
            },
            20000);
        if (!ready) {
            ADD_FAILURE() << "the save dialog's name box never had the focus";
            if (dialog)
                dialog->reject();
            return;
        }
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

std::vector<TMapPoint> SavedVertices(const QString& path)
{
    const TLineFileLoad load = ReadLineFile(path.toStdString());
    if (!load.File || load.File->Lines.size() != 1)
        return {};
    return load.File->Lines[0].Vertices;
}

TEST(EditorEndToEnd, ThreeClicksAndANameMakeALineFileTheTraceToolRuns)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("plan.png");
    PatternMap(600, 450).save(picture);
    TTestMap cityMap;
    TForm1 form(cityMap.Path());
    // As mivel --new PICTURE starts.
    ASSERT_TRUE(EditorOf(form).NewOver(picture));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    const std::vector<TMapPoint> clicked{{120, 80}, {480, 95}, {455, 400}};
    for (const TMapPoint& point : clicked)
        QTest::mouseClick(form.PaintBox1, Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(point.X), static_cast<int>(point.Y)));
    AnswerSaveDialog("t1");
    QTest::keyClick(form.PaintBox1, Qt::Key_S, Qt::ControlModifier);
    const QString saved = dir.filePath("t1.mivel.json");
    EXPECT_EQ(SavedVertices(saved), clicked);

    QProcess trace;
    trace.start(MIVEL_TRACE, {"--line", saved, "--ticks", "300", "--train", "1"});
    ASSERT_TRUE(trace.waitForFinished(60000));
    EXPECT_EQ(trace.exitCode(), 0) << trace.readAllStandardError().toStdString();
    EXPECT_TRUE(trace.readAllStandardOutput().contains("\n300,A,1,")) << "train 1 runs at tick 300";

    // The window is active again once the dialog is gone, as on a desktop.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.PaintBox1, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form.PaintBox1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(SavedVertices(saved), std::vector<TMapPoint>(clicked.begin(), clicked.begin() + 2));
    QTest::keyClick(form.PaintBox1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(form.PaintBox1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(SavedVertices(saved), clicked);
}

}  // namespace

}  // namespace Mivel
