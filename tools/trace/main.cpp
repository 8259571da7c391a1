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

class TCsvWriter {
public:
    ~TCsvWriter() { Flush(); }

    void Text(const char* s) { Buffer += s; }
    void Integer(long long value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Buffer.append(digits, end);
    }
    // Shortest form that reads back as the same double.
    void Real(double value)
    {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Buffer.append(digits, end);
    }
    void EndRow()
    {
        Buffer += '\n';
        if (Buffer.size() > 1 << 16)
            Flush();
    }
    void Flush()
    {
        std::fwrite(Buffer.data(), 1, Buffer.size(), stdout);
        Buffer.clear();
    }

private:
    std::string Buffer;
};

void PrintRows(TCsvWriter& out, const TSimulation& sim, std::uint64_t tick, long long beeps,
               const std::optional<int>& train)
{
    for (int i = 1; i <= RameCount; ++i) {
        const TRame& rame = sim.Rames[i];
        if (!rame.Active || (train && *train != i))
            continue;
        out.Integer(static_cast<long long>(tick));
        out.Text(",");
        out.Integer(beeps);
        out.Text(",");
        out.Integer(i);
        out.Text(",");
        out.Integer(rame.Seg);
        out.Text(",");
        out.Integer(rame.Dir);
        out.Text(",");
        out.Real(rame.X);
        out.Text(",");
        out.Real(rame.Y);
        out.EndRow();
    }
}

void PrintReadouts(const TSimulation& sim)
{
    const TReadouts panel = FormReadouts(sim);
    std::printf("Edit1=%s\nEdit2=%s\nEdit3=%s\nEdit4=%s\nEdit5=%s\nEdit6=%s\nEdit7=%s\nEdit9=%s\n",
                IntToText(sim.Line.TotalLength).c_str(), IntToText(sim.Line.TickInterval).c_str(),
                panel.Edit3.c_str(), panel.Edit4.c_str(), panel.Edit5.c_str(), panel.Edit6.c_str(),
                panel.Edit7.c_str(), panel.Edit9.c_str());
}

// Reports a file that cannot be read or written, or ffmpeg missing or failing.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "mivel-trace: %s\n", message.c_str());
    return 1;
}

// The folder holding this program, to find the map beside it as the window does.
std::string ExecutableDir(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(argv0) : self).parent_path().string();
}

}  // namespace

int main(int argc, char** argv)
{
    const TTraceParse parse = ParseTraceOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parse.Error.empty()) {
        std::fprintf(stderr, "mivel-trace: %s\n", parse.Error.c_str());
        return 2;
    }
    const TTraceOptions& options = parse.Options;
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
        const std::string mapPath = options.MapPath ? *options.MapPath : FindMapFile(ExecutableDir(argv[0]));
        TMapLoad load = LoadMapBitmap(mapPath);
        if (!load.Error.empty())
            return Fail("map \"" + mapPath + "\": " + load.Error);
        map = std::move(load.Image);
    }

    // Every output is opened now, so that a bad name fails before the run,
    // not after it; each is written under a temporary name until complete.
    QSaveFile frameFile(QString::fromStdString(options.FramePath));
    if (!options.FramePath.empty() && !frameFile.open(QIODevice::WriteOnly))
        return Fail("frame \"" + options.FramePath + "\": " + frameFile.errorString().toStdString());
    std::optional<TVideoEncoder> video;
    if (!options.VideoPath.empty()) {
        const QString rate = options.Fps ? QString::number(*options.Fps, 'g', QLocale::FloatingPointShortest)
                                         : QStringLiteral("100/%1").arg(options.Every);
        video.emplace(options.VideoPath, options.Video, map.size(), rate);
        if (!video->Open())
            return Fail(video->Error());
    }
    std::optional<TFrameSequenceWriter> frames;
    if (!options.FramesDir.empty()) {
        frames.emplace(options.FramesDir);
        if (!frames->Open())
            return Fail(frames->Error());
    }

    if (drawing) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    // Frame n is the one drawn after tick n * Every.
    const auto takeFrame = [&](const TTraceLine& line, std::uint64_t tick) {
        if (tick % options.Every != 0)
            return true;
        if (video)
            return video->AddFrame(line.Frame());
        return !frames || frames->Add(line.Frame());
    };
    // The passes before the last only feed the video (a GIF's palette).
    for (int pass = 1; video && pass < video->PassCount(); ++pass) {
        TTraceLine line(options, map);
        if (!video->StartPass() || !line.Run([&](std::uint64_t tick) { return takeFrame(line, tick); })
            || !video->FinishPass())
            return Fail(video->Error());
    }
    if (video && !video->StartPass())
        return Fail(video->Error());

    TTraceLine line(options, map);
    TCsvWriter out;
    if (!options.Readouts)
        out.Text("tick,beeps,train,seg,dir,x,y\n");
    const bool ran = line.Run([&](std::uint64_t tick) {
        if (!options.Readouts)
            PrintRows(out, line.Sim(), tick, line.Beeps(), options.Train);
        return takeFrame(line, tick);
    });
    out.Flush();
    if (video && (!ran || !video->FinishPass()))
        return Fail(video->Error());
    if (frames && (!ran || !frames->Finish()))
        return Fail(frames->Error());

    if (options.Readouts)
        PrintReadouts(line.Sim());
    if (!options.FramePath.empty() && !WritePng(line.Frame(), frameFile))
        return Fail("frame \"" + options.FramePath + "\": cannot be written: " + frameFile.errorString().toStdString());
    return 0;
}
