// The frames encoded by ffmpeg into a video, checked with ffprobe and
// against the frames drawn as PNG.

#include "tests/tools/TraceRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace Mivel {

namespace {

// Returns what the command writes to standard output. Its exit status is dropped and a pipe that
// cannot be opened gives an empty string, so a failed command shows up only when the caller checks
// the result.
std::string capture(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    // A read may return less than a full buffer, so only count bytes are appended, and the loop
    // ends at the first read of zero.
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, count);
    ::pclose(pipe);
    return out;
}

// What ffprobe tells of a video's first stream: width, height, nb_read_frames, duration.
std::map<std::string, std::string> probe(const std::string& video)
{
    std::map<std::string, std::string> fields;
    // With -count_frames ffprobe decodes the stream and counts what it finds, rather than relying
    // on a number stored in the file. Without wrappers each field comes as a key=value line.
    std::istringstream lines(capture("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                     "stream=width,height,nb_read_frames:format=duration "
                                     "-of default=noprint_wrappers=1 "
                                     + ShellQuoted(video)));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        // Other lines are skipped. A field that never came reads as an empty string through
        // operator[], which fails the caller's comparison.
        if (equals != std::string::npos)
            fields[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return fields;
}

// Peak signal-to-noise ratio in decibels over the red, green and blue values; higher means closer.
// The loops follow the size of a, so b must be at least as large. Equal images divide by zero and
// give infinity, which still passes a lower bound.
double psnr(const QImage& a, const QImage& b)
{
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += d * d;
        }
    }
    const double mse = squares / (3.0 * a.width() * a.height());
    return 10 * std::log10(255.0 * 255.0 / mse);
}

// Lets a test check the tool's closing message whatever was printed before it; empty text gives an
// empty string.
std::string lastLine(const std::string& text)
{
    std::string last;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        last = line;
    return last;
}

// Sets PATH for the runs in its scope.
class ScopedPath {
public:
    // Changes this process's own environment, which the shell started by RunTrace inherits. The
    // old value is copied first because setenv may invalidate the pointer from getenv.
    explicit ScopedPath(const std::string& path)
    {
        if (const char* old = std::getenv("PATH"))
            old_ = old;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPath()
    {
        if (old_)
            ::setenv("PATH", old_->c_str(), 1);
        else
            ::unsetenv("PATH");
    }

private:
    // Empty when PATH was not set at all, so that the destructor unsets it again instead of
    // leaving an empty value.
    std::optional<std::string> old_;
};

class TraceVideo : public testing::Test {
protected:
    QTemporaryDir dir;

    std::string path(const QString& name) const { return (dir.path() + "/" + name).toStdString(); }
    // Hidden files are listed so that a leftover temporary file cannot go unnoticed; folders such
    // as bin/ are not listed.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // An ffmpeg of its own in bin/, found before the real one.
    std::string fakeFfmpeg(const std::string& script) const
    {
        // On a second call the folder already exists and mkdir just returns false; opening for
        // writing then replaces the earlier script.
        QDir(dir.path()).mkdir("bin");
        QFile file(dir.path() + "/bin/ffmpeg");
        file.open(QIODevice::WriteOnly);
        file.write(("#!/bin/sh\n" + script + "\n").c_str());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The system folders stay on the path because the scripts call head and cat.
        return path("bin") + ":/usr/bin:/bin";
    }
};

TEST_F(TraceVideo, HoldsEveryKthFrameAtTheFrameSizeInRealTime)
{
    const struct {
        const char* name;
        const char* width;
        const char* height;
    } formats[] = {
        {"clip 'one'.mp4", "694", "580"},  // yuv420p needs an even height
        {"clip 'one'.webm", "694", "579"},
        {"clip 'one'.gif", "694", "579"},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        // The spaces and quotes in the name check that it reaches the video file unchanged, both
        // through the shell and through the tool.
        const std::string video = path(format.name);
        const TraceRun run = RunTrace("--ticks 150 --every 3 --readouts --video " + ShellQuoted(video));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(files(), QStringList{format.name});  // no temporary file left
        std::map<std::string, std::string> stream = probe(video);
        // 150 ticks with a step of 3 give 50 frames.
        EXPECT_EQ(stream["nb_read_frames"], "50");
        EXPECT_EQ(stream["width"], format.width);
        EXPECT_EQ(stream["height"], format.height);
        EXPECT_EQ(stream["duration"], "1.500000");  // as long as the 150 ticks take
        // The next format expects to find its own file alone in the folder.
        QFile::remove(QString::fromStdString(video));
    }
}

TEST_F(TraceVideo, AnMp4FrameLooksLikeTheFrameDrawnAfterTheSameTicks)
{
    const TraceRun run = RunTrace("--ticks 150 --every 3 --readouts --video " + ShellQuoted(path("clip.mp4")));
    ASSERT_EQ(run.status, 0) << run.err;
    // Frames are counted from 0, so number 49 is the last of 50, drawn after tick 50 * 3 = 150,
    // the same tick at which --frame draws below. The backslash keeps the comma from ending the
    // filter.
    capture("ffmpeg -v error -i " + ShellQuoted(path("clip.mp4")) + " -vf " + ShellQuoted("select=eq(n\\,49)")
            + " -frames:v 1 -update 1 -y " + ShellQuoted(path("decoded.png")));
    const TraceRun frame = RunTrace("--ticks 150 --readouts --frame " + ShellQuoted(path("frame.png")));
    ASSERT_EQ(frame.status, 0) << frame.err;

    const QImage decoded(QString::fromStdString(path("decoded.png")));
    const QImage drawn(QString::fromStdString(path("frame.png")));
    ASSERT_EQ(decoded.size(), QSize(694, 580));
    ASSERT_EQ(drawn.size(), QSize(694, 579));
    // The bottom row, added for an even height, is cut off before comparing. Encoding loses
    // detail, so equality is not asked for: 30 dB allows a mean squared error of about 65, or
    // roughly 8 levels per colour value.
    EXPECT_GE(psnr(decoded.copy(0, 0, 694, 579), drawn), 30.0);
}

TEST_F(TraceVideo, WithoutFfmpegSaysSoInOneLineBeforeTheRun)
{
    QDir(dir.path()).mkdir("empty");
    const ScopedPath noFfmpeg(path("empty"));
    const TraceRun run = RunTrace("--ticks 30 --video " + ShellQuoted(path("clip.mp4")));
    EXPECT_EQ(run.status, 1);
    // Not even the header row is printed, which shows that the check comes before the first tick.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mivel-trace: --video needs ffmpeg, and there is none on PATH\n");
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(TraceVideo, AFailingFfmpegLeavesNoVideo)
{
    // The fakes fail at different moments: before reading any input, after reading part of it, and
    // after taking all of it. The last exits with 0, so its message on standard error alone must
    // make the run fail.
    const struct {
        const char* what;
        const char* script;
        const char* reason;
    } fakes[] = {
        {"refuses at once", "echo 'Unknown encoder' >&2; exit 1", "ffmpeg failed with exit status 1: Unknown encoder"},
        {"fails half-way", "head -c 3000000 >/dev/null; echo 'Unknown encoder' >&2; exit 1",
         "ffmpeg failed with exit status 1: Unknown encoder"},
        // What ffmpeg does on a full disk.
        {"cannot finish the file yet ends well",
         "cat >/dev/null; echo 'Error closing file x: No space left on device' >&2; exit 0",
         "ffmpeg reported an error: Error closing file x: No space left on device"},
    };
    for (const auto& fake : fakes) {
        SCOPED_TRACE(fake.what);
        // Lives for one pass of the loop, so PATH is restored before the next fake is put in
        // front.
        const ScopedPath fakeFirst(fakeFfmpeg(fake.script));
        const TraceRun run = RunTrace("--ticks 30 --readouts --video " + ShellQuoted(path("clip.mp4")));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(lastLine(run.err), "mivel-trace: video \"" + path("clip.mp4") + "\": " + fake.reason);
        EXPECT_EQ(files(), QStringList());
    }
}

TEST_F(TraceVideo, StopsAtTheFirstFrameFfmpegDoesNotTake)
{
    // Two frames' worth, then gone: the first train leaves on tick 90, so
    // a run that went on drawing would print its rows.
    const ScopedPath fakeFirst(fakeFfmpeg("head -c 3000000 >/dev/null; exit 1"));
    const TraceRun run = RunTrace("--ticks 3000 --video " + ShellQuoted(path("clip.mp4")));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "tick,beeps,train,seg,dir,x,y\n");
    // This fake prints nothing, so the message ends after the status, with no colon and reason.
    EXPECT_EQ(lastLine(run.err), "mivel-trace: video \"" + path("clip.mp4") + "\": ffmpeg failed with exit status 1");
}

TEST_F(TraceVideo, AnOutputThatCannotBeWrittenIsNamedBeforeTheRun)
{
    // A plain file used as a folder in the first path below makes the system report "Not a
    // directory".
    QFile file(dir.path() + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        std::string video;
        const char* reason;
    } cases[] = {
        {path("file/clip.gif"), "Not a directory"},
        {path("missing/clip.webm"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video);
        const TraceRun run = RunTrace("--ticks 30 --video " + ShellQuoted(c.video));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "mivel-trace: video \"" + c.video + "\": " + c.reason + "\n");
    }
    EXPECT_EQ(files(), QStringList{"file"});
}

}  // namespace

}  // namespace Mivel
