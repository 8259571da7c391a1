// The frames written as numbered PNG files, on the program's own map.

#include "tests/tools/TraceRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Mivel {

namespace {

class TraceFrames : public testing::Test {
protected:
    QTemporaryDir dir;

    std::string path(const QString& name) const { return (dir.path() + "/" + name).toStdString(); }
};

TEST_F(TraceFrames, FrameNIsTheFrameAfterNTimesKTicks)
{
    // Its folder is made; 400 ticks make ten frames, one every 40 ticks.
    const TraceRun run = RunTrace("--ticks 400 --every 40 --readouts --frames " + ShellQuoted(path("frames")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 10), "Edit1=915\n");
    QStringList expected;
    for (int n = 1; n <= 10; ++n)
        expected << QString::asprintf("frame-%06d.png", n);
    EXPECT_EQ(QDir(dir.path() + "/frames").entryList(QDir::Files), expected);

    // Trains are running by frame 3; by frame 10 some have turned back.
    for (const int n : {3, 7, 10}) {
        SCOPED_TRACE(n);
        const TraceRun frame =
            RunTrace("--ticks " + std::to_string(n * 40) + " --readouts --frame " + ShellQuoted(path("frame.png")));
        ASSERT_EQ(frame.status, 0) << frame.err;
        const QImage expectedFrame(QString::fromStdString(path("frame.png")));
        const QImage written(dir.path() + "/frames/" + expected[n - 1]);
        ASSERT_EQ(written.size(), QSize(694, 579));
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expectedFrame.convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(TraceFrames, AFolderThatCannotBeWrittenIsNamedBeforeTheRun)
{
    QFile file(dir.path() + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        std::string dir;
        const char* reason;
    } cases[] = {
        {path("file"), "Not a directory"},
        {path("file/frames"), "Not a directory"},
        {path("missing/frames"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        const TraceRun run = RunTrace("--ticks 40 --frames " + ShellQuoted(c.dir));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "mivel-trace: frames \"" + c.dir + "\": " + c.reason + "\n");
    }
    EXPECT_FALSE(QFile::exists(dir.path() + "/missing"));
}

// The frames of an earlier run would stay behind the new ones where they
// outnumber them: a folder holding frames is refused, unless --force says to
// remove them first. Other files there stay.
TEST_F(TraceFrames, AFolderHoldingFramesIsRefusedUnlessForceReplacesThem)
{
    const std::string frames = path("frames");
    ASSERT_EQ(RunTrace("--ticks 200 --every 40 --frames " + ShellQuoted(frames)).status, 0);
    const QDir folder(dir.path() + "/frames");
    for (const char* other : {"notes.txt", "frame-final.png", "frame-000001.png.bak"}) {
        QFile file(folder.filePath(other));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList earlier = folder.entryList(QDir::Files);
    ASSERT_EQ(earlier.size(), 5 + 3);

    const TraceRun refused = RunTrace("--ticks 80 --every 40 --frames " + ShellQuoted(frames));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "mivel-trace: frames \"" + frames + "\": holds the frames of an earlier run; "
                           "--force removes them\n");
    EXPECT_EQ(folder.entryList(QDir::Files), earlier);

    const TraceRun forced = RunTrace("--ticks 80 --every 40 --force --frames " + ShellQuoted(frames));
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(folder.entryList(QDir::Files),
              QStringList({"frame-000001.png", "frame-000001.png.bak", "frame-000002.png", "frame-final.png",
                           "notes.txt"}));
}

}  // namespace

}  // namespace Mivel
