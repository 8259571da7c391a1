// Runs the simulation headless and prints every running train after every
// tick as CSV, for checking paths against expected figures; or the panel's
// texts after the last tick; and may save the last frame as the window
// would show it, or the frames as a video or as numbered pictures.

#include "FrameSequenceWriter.h"
#include "MapLoader.h"
#include "MapLocation.h"
#include "PngFile.h"
#include "Readouts.h"
#include "Simulation.h"
#include "TraceLine.h"
#include "TraceOptions.h"
#include "VideoEncoder.h"
#include "Version.h"

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QSaveFile>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

class CsvWriter {
public:
    ~CsvWriter() { flush(); }

    void text(const char* s) { buffer_ += s; }
    void integer(long long value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        buffer_.append(digits, end);
    }
    // Shortest form that reads back as the same double.
    void real(double value)
    {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        buffer_.append(digits, end);
    }
    void endRow()
    {
        buffer_ += '\n';
        if (buffer_.size() > 1 << 16)
            flush();
    }
    void flush()
    {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        buffer_.clear();
    }

private:
    std::string buffer_;
};

void printRows(CsvWriter& out, const TSimulation& sim, std::uint64_t tick, long long beeps,
               const std::optional<int>& train)
{
    for (int i = 1; i <= RameCount; ++i) {
        const TRame& rame = sim.Rames[i];
        if (!rame.Active || (train && *train != i))
            continue;
        out.integer(static_cast<long long>(tick));
        out.text(",");
        out.integer(beeps);
        out.text(",");
        out.integer(i);
        out.text(",");
        out.integer(rame.Seg);
        out.text(",");
        out.integer(rame.Dir);
        out.text(",");
        out.real(rame.X);
        out.text(",");
        out.real(rame.Y);
        out.endRow();
    }
}

void printReadouts(const TSimulation& sim)
{
    const TReadouts panel = FormReadouts(sim);
    std::printf("Edit1=%s\nEdit2=%s\nEdit3=%s\nEdit4=%s\nEdit5=%s\nEdit6=%s\nEdit7=%s\nEdit9=%s\n",
                IntToText(sim.Line.TotalLength).c_str(), IntToText(sim.Line.TickInterval).c_str(),
                panel.Edit3.c_str(), panel.Edit4.c_str(), panel.Edit5.c_str(), panel.Edit6.c_str(),
                panel.Edit7.c_str(), panel.Edit9.c_str());
}

// Reports a file that cannot be read or written, or ffmpeg missing or failing.
int fail(const std::string& message)
{
    std::fprintf(stderr, "mivel-trace: %s\n", message.c_str());
    return 1;
}

// The folder holding this program, to find the map beside it as the window does.
std::string executableDir(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(argv0) : self).parent_path().string();
}

}  // namespace

int main(int argc, char** argv)
{
    const TraceParse parse = ParseTraceOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parse.Error.empty()) {
        std::fprintf(stderr, "mivel-trace: %s\n", parse.Error.c_str());
        return 2;
    }
    const TraceOptions& options = parse.Options;
    if (options.Help) {
        std::fputs(TraceUsage().c_str(), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("mivel-trace %s\n", MivelVersion);
        return 0;
    }

    // Only frames need the map and, for the labels' font, an application
    // object; the plain trace stays free of both.
    const bool drawing = !options.FramePath.empty() || !options.VideoPath.empty() || !options.FramesDir.empty();
    std::unique_ptr<QGuiApplication> app;  // made once the outputs are open, and outlives them
    QImage map;
    if (drawing) {
        const std::string mapPath = options.MapPath ? *options.MapPath : FindMapFile(executableDir(argv[0]));
        TMapLoad load = LoadMapBitmap(mapPath);
        if (!load.Error.empty())
            return fail("map \"" + mapPath + "\": " + load.Error);
        map = std::move(load.Image);
    }

    // Every output is opened now, so that a bad name fails before the run,
    // not after it; each is written under a temporary name until complete.
    QSaveFile frameFile(QString::fromStdString(options.FramePath));
    if (!options.FramePath.empty() && !frameFile.open(QIODevice::WriteOnly))
        return fail("frame \"" + options.FramePath + "\": " + frameFile.errorString().toStdString());
    std::optional<VideoEncoder> video;
    if (!options.VideoPath.empty()) {
        const QString rate = options.Fps ? QString::number(*options.Fps, 'g', QLocale::FloatingPointShortest)
                                         : QStringLiteral("100/%1").arg(options.Every);
        video.emplace(options.VideoPath, options.Video, map.size(), rate);
        if (!video->open())
            return fail(video->error());
    }
    std::optional<FrameSequenceWriter> frames;
    if (!options.FramesDir.empty()) {
        frames.emplace(options.FramesDir);
        if (!frames->open())
            return fail(frames->error());
    }

    if (drawing) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    // Frame n is the one drawn after tick n * Every.
    const auto takeFrame = [&](const TraceLine& line, std::uint64_t tick) {
        if (tick % options.Every != 0)
            return true;
        if (video)
            return video->addFrame(line.frame());
        return !frames || frames->add(line.frame());
    };
    // The passes before the last only feed the video (a GIF's palette).
    for (int pass = 1; video && pass < video->passCount(); ++pass) {
        TraceLine line(options, map);
        if (!video->startPass() || !line.run([&](std::uint64_t tick) { return takeFrame(line, tick); })
            || !video->finishPass())
            return fail(video->error());
    }
    if (video && !video->startPass())
        return fail(video->error());

    TraceLine line(options, map);
    CsvWriter out;
    if (!options.Readouts)
        out.text("tick,beeps,train,seg,dir,x,y\n");
    const bool ran = line.run([&](std::uint64_t tick) {
        if (!options.Readouts)
            printRows(out, line.sim(), tick, line.beeps(), options.Train);
        return takeFrame(line, tick);
    });
    out.flush();
    if (video && (!ran || !video->finishPass()))
        return fail(video->error());
    if (frames && (!ran || !frames->finish()))
        return fail(frames->error());

    if (options.Readouts)
        printReadouts(line.sim());
    if (!options.FramePath.empty() && !WritePng(line.frame(), frameFile))
        return fail("frame \"" + options.FramePath + "\": cannot be written: " + frameFile.errorString().toStdString());
    return 0;
}
