/*
 * Covers the options for saving a frame and for the map beneath it, first in the parser alone and
 * then in whole runs of the tool. The parser tests compare the parsed fields or the one error
 * text. The run tests use a plain map of a single colour, so a pixel that differs from it must
 * have been drawn by the tool. Both successful runs stop at tick 126, which lets the printed
 * position of train 1 be checked against its dot in the picture.
 */
#include "tests/tools/TraceRun.h"
#include "tools/trace/TraceOptions.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mivel {

namespace {

TEST(TraceFrameOptions, TakeFilesAndAFlagAnywhereOnTheLine)
{
    const TTraceParse parse = ParseTraceOptions({"--map", "m.bmp", "--readouts", "--ticks", "5", "--frame", "f.png"});
    ASSERT_EQ(parse.Error, "");
    EXPECT_TRUE(parse.Options.Readouts);
    EXPECT_EQ(parse.Options.FramePath, "f.png");
    EXPECT_EQ(parse.Options.MapPath, "m.bmp");
    EXPECT_EQ(parse.Options.Ticks, 5u);

    // With no arguments the two paths differ in kind: an unnamed frame is an empty string, while
    // an unnamed map has no value at all.
    const TTraceParse plain = ParseTraceOptions({});
    EXPECT_FALSE(plain.Options.Readouts);
    EXPECT_EQ(plain.Options.FramePath, "");
    EXPECT_FALSE(plain.Options.MapPath.has_value());
}

TEST(TraceFrameOptions, NameWhatIsWrong)
{
    // A missing value and an empty one get different messages. In the last case --readouts takes
    // no value, so the word after it is read as an option of its own and is unknown.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frame"}, "--frame needs a value"},
        {{"--frame", ""}, "--frame needs a file name"},
        {{"--frame", "f.png", "--map"}, "--map needs a value"},
        {{"--frame", "f.png", "--map", ""}, "--map needs a file name"},
        {{"--map", "m.bmp"}, "--map is only used with --frame, --video or --frames"},
        {{"--readouts", "yes"}, "unknown option 'yes'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(ParseTraceOptions(c.args).Error, c.error);
    }
}

// A map of one colour, written where the run can read it.
class TraceFrameRun : public testing::Test {
protected:
    QTemporaryDir dir;
    const QColor mapColour{90, 160, 120};

    std::string path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    std::string writeMap() const
    {
        // The map has the size expected of the saved frame, 694 by 579. Its colour is neither
        // black nor white, so dots and labels stand out from it.
        QImage map(694, 579, QImage::Format_RGB32);
        map.fill(mapColour);
        map.save(QString::fromStdString(path("map.bmp")), "BMP");
        return path("map.bmp");
    }
};

TEST_F(TraceFrameRun, PrintsThePanelTextsAfterTheLastTick)
{
    const TraceRun run = RunTrace("--ticks 126 --readouts");
    ASSERT_EQ(run.status, 0) << run.err;
    // The texts agree with one another: Edit5 times Edit3 plus Edit6 is 1.00 · 85.50 + 437.00 =
    // 522.50, which is Edit4.
    EXPECT_EQ(run.out, "Edit1=915\nEdit2=10\nEdit3=85.50\nEdit4=522.50\nEdit5=1.00\nEdit6=437.00\nEdit7=1\nEdit9=1\n");
}

TEST_F(TraceFrameRun, SavesTheFrameAsTheWindowShowsIt)
{
    const TraceRun run = RunTrace("--ticks 126 --readouts --frame " + path("frame.png") + " --map " + writeMap());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 10), "Edit1=915\n");

    const QImage frame(QString::fromStdString(path("frame.png")));
    ASSERT_EQ(frame.size(), QSize(694, 579));
    // The four pixels are chosen for what should be there: bare map, the dot three pixels above
    // its centre, the label, and a place where a label stood before the train left and where the
    // map must show again.
    EXPECT_EQ(frame.pixelColor(10, 10), mapColour);
    EXPECT_EQ(frame.pixelColor(86, 519), QColor(Qt::black));  // train 1's dot at (86, 522)
    EXPECT_EQ(frame.pixelColor(91, 527), QColor(Qt::white));  // its label's corner
    EXPECT_EQ(frame.pixelColor(42, 472), mapColour);           // its parked label, erased
}

TEST_F(TraceFrameRun, RefusesAMapItCannotLoadInOneLine)
{
    QFile text(QString::fromStdString(path("text.bmp")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    // Closing flushes the text to disk, so the run finds a file with content that is no bitmap and
    // not an empty one.
    text.close();
    // Three ways for a map to fail: no such file, a file of another kind, and a folder. Each must
    // give one line with the path and the reason, and leave no frame behind.
    const struct {
        std::string map;
        std::string reason;
    } cases[] = {
        {path("missing.bmp"), "Cannot open file \"" + path("missing.bmp") + "\". No such file or directory."},
        {path("text.bmp"), "Bitmap image is not valid."},
        {dir.path().toStdString(), "Cannot open file \"" + dir.path().toStdString() + "\". Is a directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        const TraceRun run = RunTrace("--frame " + path("frame.png") + " --map " + c.map);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "mivel-trace: map \"" + c.map + "\": " + c.reason + "\n");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path("frame.png"))));
    }
}

}  // namespace

}  // namespace Mivel
