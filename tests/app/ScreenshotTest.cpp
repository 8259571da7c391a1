/*
 * Checks screenshots at three levels: the functions that choose a name and write the picture,
 * Ctrl+S in a live window, and the built program started with --screenshot-after. The fixture
 * points HOME at a temporary folder and diverts error reports into a list, then puts both back,
 * because the environment and the application object outlive it. Failures are provoked for real,
 * with a missing folder, a file in a folder's place, an empty image or a limit on file size. Most
 * of these tests then look for leftovers on disk as well as for the message.
 */
#include "app/Application.h"
#include "app/overlay/Notice.h"
#include "app/PaintBox.h"
#include "app/screenshots/Screenshots.h"
#include "app/Unit1.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace Mivel {

namespace {

TEST(ScreenshotPath, NamesTheFileAfterTheDateAndTimeAndNeverReusesAName)
{
    QTemporaryDir folder;
    // Single digits are padded, so 9:05:07 becomes 090507 in the name.
    const QDateTime at(QDate(2026, 12, 15), QTime(9, 5, 7));
    const QString first = ScreenshotPath(folder.path(), at);
    EXPECT_EQ(first, folder.filePath("mivel-2026-12-15-090507.png"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at once.
    // ScreenshotPath creates nothing itself, so without this line the next call would give the
    // same name again.
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = ScreenshotPath(folder.path(), at);
    EXPECT_EQ(second, folder.filePath("mivel-2026-12-15-090507-2.png"));
    QFile(second).open(QIODevice::WriteOnly);
    EXPECT_EQ(ScreenshotPath(folder.path(), at), folder.filePath("mivel-2026-12-15-090507-3.png"));
}

// The user's home is a fresh folder, so that Ctrl+S saves where a test can look.
class Screenshot : public ::testing::Test {
protected:
    Screenshot()
    {
        // Form is already built by now, so these tests need the Pictures folder to be looked up
        // when the picture is saved, not when the window is made.
        qputenv("HOME", Home.path().toLocal8Bit());
        // Qt reads the user's folder settings from this place if it is set, and they could send
        // Pictures outside the temporary home. Unset, it falls back to .config under HOME.
        qunsetenv("XDG_CONFIG_HOME");
        // Joins text and detail with " | " so that one string can be checked at both ends. The
        // hook captures this fixture, so the destructor has to replace it before the fixture goes.
        App.ShowError = [this](const QString&, const QString& text, const QString& detail) {
            Reports.push_back(text + " | " + detail);
        };
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        // Pauses, so that the 400 events below are the ones that move the trains and the frame
        // then holds still for comparison.
        Form.Button3->click();
        for (int i = 0; i < 400; ++i)
            Form.Timer1Timer();
    }
    ~Screenshot() override
    {
        App.ShowError = ShowErrorBox;
        qputenv("HOME", SavedHome);
    }

    // Gives an empty list while the folder does not exist yet.
    QStringList Saved() const { return QDir(Home.filePath("Pictures")).entryList(QDir::Files); }

    // Read while the members are being initialised, before the constructor body overwrites HOME.
    QByteArray SavedHome = qgetenv("HOME");
    QTemporaryDir Home;
    // The cast gives null for any other application class, so the test program must have created a
    // TApplication before this fixture is built.
    TApplication& App = *qobject_cast<TApplication*>(QCoreApplication::instance());
    std::vector<QString> Reports;
    TTestMap Map;
    TForm1 Form{Map.Path()};
};

TEST_F(Screenshot, CtrlSSavesTheFrameInPicturesAndSaysWhere)
{
    QTest::keySequence(&Form, QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_EQ(Saved().size(), 1);
    const QString path = Home.filePath("Pictures/" + Saved().front());
    EXPECT_TRUE(Saved().front().startsWith("mivel-"));
    // A loaded PNG may come in another pixel format, and QImage equality needs both formats to
    // match.
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), CityFrame(Form).FrameBitmap);
    EXPECT_EQ(CitySim(Form).Rames[1].Dir, 1) << "Ctrl+S is not S";

    auto* notice = TNotice::Latest(Form.PaintBox1);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(path)) << notice->text().toStdString();
    // The notice hides on its own timer; the extra 2000 ms leave room for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, TNotice::ShownFor + 2000));
    EXPECT_TRUE(Reports.empty());
}

TEST_F(Screenshot, AFolderThatCannotBeWrittenIsReportedAndNothingElseChanges)
{
    // A file where the folder should be: no one can write into it, root included.
    QFile blocker(Home.filePath("Pictures"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Taken before the failing save, to show afterwards that it neither redrew the frame nor
    // advanced the simulation.
    const QImage frame = CityFrame(Form).FrameBitmap;
    const std::uint32_t ticks = CitySim(Form).TickCounter;

    QTest::keySequence(&Form, QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Reports.empty(); }, 2000));
    // The path reported is that of Pictures itself, the thing in the way, and not of a picture
    // inside it.
    EXPECT_TRUE(Reports[0].startsWith("Cannot save the picture \"" + Home.filePath("Pictures") + "\"."))
        << Reports[0].toStdString();
    EXPECT_TRUE(Reports[0].endsWith(" | " + Home.filePath("Pictures")));
    EXPECT_EQ(CityFrame(Form).FrameBitmap, frame);
    EXPECT_EQ(CitySim(Form).TickCounter, ticks);
    EXPECT_EQ(TNotice::Latest(Form.PaintBox1), nullptr);
    EXPECT_TRUE(Form.isVisible());
}

TEST(SaveFrame, LeavesNoPartialFileAndNamesThePath)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("absent/shot.png");
    try {
        SaveFrame(QImage(4, 4, QImage::Format_RGB32), missing);
        FAIL() << "saved into a missing folder";
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find(missing.toStdString()), std::string::npos);
    }
    const QString target = folder.filePath("shot.png");
    // A null image has nothing to encode, so here the save fails although the folder can be
    // written to.
    EXPECT_THROW(SaveFrame(QImage(), target), TFileError);
    // Hidden entries are listed too, so a temporary file with a leading dot would also be found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A disk filling up half-way through the picture, as a limit on the size of
// files makes it.
TEST(SaveFrame, AFullDiskIsReportedWithItsReasonAndLeavesNoFile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("shot.png");
    // Random colours hold about 694 * 579 * 3 = 1,205,478 bytes that hardly shrink, far beyond the
    // 65536 allowed below, so the limit strikes in the middle of writing.
    QImage noise(694, 579, QImage::Format_RGB32);  // compresses badly
    // A fixed seed gives the same noise on each run.
    std::minstd_rand random(7);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = 0xff000000u | (random() & 0xffffffu);
    }
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Copying keeps the hard limit, and just the soft one is lowered. An ordinary process may
    // raise a soft limit again up to the hard one, which the restore below depends on.
    rlimit small = saved;
    small.rlim_cur = 65536;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept for checking after the limit is lifted, since the limit holds for the whole process,
    // including any file the test run writes to. If nothing is thrown it stays empty and the
    // comparison fails.
    std::string message;
    try {
        SaveFrame(noise, target);
    } catch (const TFileError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    // The system's own reason must survive the clean-up after the failed write, or the text would
    // name another error or none.
    EXPECT_EQ(message, "Cannot save the picture \"" + target.toStdString() + "\". " + std::strerror(EFBIG) + ".");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The real program: run, save, quit.
TEST(ScreenshotAfter, SavesTheFrameAfterTheTimeAndEndsOrFailsWithThePath)
{
    QTemporaryDir folder;
    const struct {
        QString Path;
        int Status;
    } cases[] = {{folder.filePath("shot.png"), 0}, {folder.filePath("absent/shot.png"), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        QProcess program;
        program.setWorkingDirectory(folder.path());
        // MIVEL_PROGRAM is set by the build. The offscreen platform lets the program draw without
        // a display.
        program.start(QStringLiteral(MIVEL_PROGRAM),
                      {"-platform", "offscreen", "--screenshot-after", "1.2", c.Path});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitCode(), c.Status);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        if (c.Status == 0) {
            const QImage shot(c.Path);
            // Checks the size and not the pixels, as where the trains stand depends on how the
            // real timer ran.
            EXPECT_EQ(shot.size(), QSize(694, 579));
        } else {
            EXPECT_TRUE(errors.contains("mivel: Cannot save the picture \"" + c.Path + "\"")) << errors.toStdString();
            EXPECT_FALSE(QFile::exists(c.Path));
        }
    }
}

// Run from a script or over ssh, with no desktop session: nothing of Qt's
// own on stderr, and nothing left in the temporary folder.
TEST(ScreenshotAfter, NeedsNoDesktopSession)
{
    QTemporaryDir folder;
    // An otherwise empty folder given as TMPDIR, so that anything found in it at the end was left
    // by the program.
    QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this variable Qt, asked for the runtime folder, warns on stderr and makes one of its
    // own in the temporary folder. The two checks at the end look for exactly these traces.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    // The relative name resolves against the working directory, so the picture lands in the test's
    // folder.
    program.start(QStringLiteral(MIVEL_PROGRAM), {"-platform", "offscreen", "--screenshot-after", "0.5", "shot.png"});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    // Folders and hidden entries count too, and joining the names makes a failure show what was
    // left.
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString(),
              "");
}

// The window closed before the screenshot is due, from QUITTER or by the
// window manager: the program ends with status 3 and says that no
// screenshot was taken.
TEST(ScreenshotAfter, TheWindowClosedFirstEndsWithStatus3AndSaysSo)
{
    QTemporaryDir folder;
    TTestMap map;
    TForm1 form(map.Path());
    form.show();
    // Fires inside the event loop that RunThenScreenshot runs, well before the picture is due.
    // This test calls the function within its own process, so it can click the button directly.
    QTimer::singleShot(200, &form, [&form] { form.BitBtn1->click(); });
    // Capturing starts just before the call and is ended right after it, so the exact comparison
    // sees nothing but what was written in between.
    testing::internal::CaptureStderr();
    const int status = RunThenScreenshot(form, 5, folder.filePath("shot.png"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 3);
    EXPECT_EQ(said, "mivel: the window was closed before the screenshot was due; no screenshot was taken\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace

}  // namespace Mivel
