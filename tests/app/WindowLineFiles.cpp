/*
 * Writes the line files that the window's tests open, and plays the ways a user opens them. The
 * constructor fills a temporary directory that is removed with the object, so a TWindowLineFiles
 * must outlive the use of its paths. Keys and drops reach the form as Qt events, while
 * OpenDirectly and RefuseQuietly go to the TLineFileOpener found among the form's children.
 */
#include "tests/app/WindowLineFiles.h"

#include "app/opening/LineFileOpener.h"
#include "app/Unit1.h"
#include "tests/display/FrameFixture.h"
#include "tests/support/LineFileFixtures.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

TLineFileOpener& OpenerOf(TForm1& form)
{
    return *form.findChild<TLineFileOpener*>();
}

}  // namespace

TWindowLineFiles::TWindowLineFiles()
{
    // The map goes into the same directory as the line files, which name it by the bare "map.png".
    PatternMap(600, 450).save(Dir.filePath("map.png"));
    WriteTestFile(Dir.path(), "two.mivel.json", R"({"mivel": 1, "name": "Two lines", "map": "map.png", "lines": [
        {"name": "Ligne A", "code": "A", "vertices": [[40, 400], [40, 200], [300, 200], [560, 40]],
         "stations": [{"vertex": 0, "name": "Gare"}, {"vertex": 2, "name": "Halles"}],
         "trains": 6, "headway": 0.5, "speed": 150, "dwell": 0.3},
        {"name": "Ligne B", "code": "B", "colour": "royalblue", "loop": true,
         "vertices": [[200, 60], [500, 100], [450, 400], [150, 380]],
         "trains": 4, "headway": 0.7, "speed": 90}]})");
    WriteTestFile(Dir.path(), "many.mivel.json", R"({"mivel": 1, "name": "Many trains", "map": "map.png", "lines": [
        {"name": "Ligne M", "code": "M", "vertices": [[40, 60], [560, 60], [560, 400], [40, 400]],
         "trains": 30, "headway": 0.05, "speed": 200}]})");
    WriteTestFile(Dir.path(), "eight.mivel.json", R"({"mivel": 1, "name": "Eight trains", "map": "map.png", "lines": [
        {"name": "Ligne H", "code": "H", "loop": true, "vertices": [[100, 100], [500, 100], [300, 380]],
         "trains": 8, "headway": 0.3, "speed": 120}]})");
    WriteTestFile(Dir.path(), "bad.mivel.json", R"({"mivel": 1, "name": "Bad", "size": [100, 100], "lines": [
        {"name": "X", "vertices": [[10, 10]], "trains": 500}]})");
}

void OpenWithCtrlO(TForm1& form, const QString& path)
{
    TLineFileOpener& opener = OpenerOf(form);
    // The chooser is set aside and put back afterwards: the lambda that replaces it captures
    // `asked` and `path` by reference, and both are gone once this function returns.
    const TFileChooser dialog = opener.AskPath;
    bool asked = false;
    opener.AskPath = [&](const QString&) {
        asked = true;
        return path;
    };
    PressKey(form, Qt::Key_O, Qt::ControlModifier);
    // Put back before the assertion, because a failing ASSERT_TRUE returns from the function at
    // once.
    opener.AskPath = dialog;
    ASSERT_TRUE(asked);
}

void DropOn(TForm1& form, const QString& path)
{
    DropUrlOn(form, QUrl::fromLocalFile(path));
}

void DropUrlOn(TForm1& form, const QUrl& url)
{
    QMimeData data;
    data.setUrls({url});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    // A drop follows only a drag that the target has accepted, so the form must accept the enter
    // event before the drop is sent.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &drop);
    // The file is opened once the drop is over.
    QCoreApplication::processEvents();
}

void OpenDirectly(TForm1& form, const QString& path)
{
    OpenerOf(form).Open(path);
}

void BackToTheCityLine(TForm1& form)
{
    PressKey(form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
}

void PressKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    form.activateWindow();
    // Waiting matters because a window system activates a window in its own time, after
    // activateWindow has returned.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, key, modifiers);
}

void RefuseQuietly(TForm1& form)
{
    // The handler stays in place for the rest of the opener's life; nothing here puts the former
    // one back.
    OpenerOf(form).Refused = [](const QString&, const QStringList&) {};
}

}  // namespace Mivel
