// Runs the simulation headless, of the city line or of a line file, and
// prints every running train after every tick as CSV, for checking paths
// against expected figures; or the panel's texts after the last tick; and
// may save the last frame as the window would show it, or the frames as a
// video or as numbered pictures.

#include "display/ClockFace.h"
#include "display/LineMap.h"
#include "display/MapLoader.h"
#include "display/MapLocation.h"
#include "display/PngFile.h"
#include "language/Translations.h"
#include "line/ClockTime.h"
#include "linefile/LineFileMessages.h"
#include "linefile/LineFileReader.h"
#include "session/OffscreenRuntimeFolder.h"
#include "tools/trace/FrameSequenceWriter.h"
#include "tools/trace/LineTrainFind.h"
#include "tools/trace/TraceChart.h"
#include "tools/trace/TraceRun.h"
#include "tools/trace/TraceOptions.h"
#include "tools/trace/TracePrint.h"
#include "tools/trace/VideoEncoder.h"
#include "traffic/CityTraffic.h"
#include "traffic/LineFileTraffic.h"
#include "traffic/ServiceClockText.h"
#include "Version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Mivel {

namespace {

// Reports a file that cannot be read or written, or ffmpeg missing or failing.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "mivel-trace: %s\n", message.c_str());
    return 1;
}

// Reports a bad option, or each problem of a bad line file, a line each.
int Refuse(const std::string& message)
{
    std::fprintf(stderr, "mivel-trace: %s\n", message.c_str());
    return 2;
}

// The folder holding this program, to find the map beside it as the window does.
std::string ExecutableDir(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(argv0) : self).parent_path().string();
}

// The frame as the window shows it: the clock over its corner while what
// runs keeps one.
QImage ShownFrame(const TTraceRun& run)
{
    const std::optional<TServiceClock> clock = run.Model().Clock();
    if (!clock)
        return run.Frame();
    QImage frame = run.Frame();
    QPainter painter(&frame);
    DrawClockFace(painter, QPoint(ClockFaceMargin, ClockFaceMargin), ServiceClockText(*clock), QGuiApplication::font());
    return frame;
}

// Where the frames and the chart go, every one opened before the run.
struct TFrameOutputs {
    QSaveFile& FrameFile;
    std::optional<TVideoEncoder>& Video;
    std::optional<TFrameSequenceWriter>& Frames;
    std::optional<TTraceChart>& Chart;
};

// Prints a run's rows after a tick.
using TPrintRows = std::function<void(TCsvWriter& out, const TTraceRun& run, std::uint64_t tick)>;

// Runs the model `makeModel` makes, the city line or a line file, into every
// output: first the passes that only feed the video (a GIF's palette), then
// the last one, whose rows `printRows` prints after each tick.
int RunAndWrite(const TTraceOptions& options, const TFrameOutputs& outputs, const TTraceRun::TMakeModel& makeModel,
                bool drawing, const char* header, const TPrintRows& printRows)
{
    std::optional<TVideoEncoder>& video = outputs.Video;
    std::optional<TFrameSequenceWriter>& frames = outputs.Frames;
    // Frame n is the one drawn after tick n * Every.
    const auto takeFrame = [&](const TTraceRun& run, std::uint64_t tick) {
        if (tick % options.Every != 0)
            return true;
        if (video)
            return video->AddFrame(ShownFrame(run));
        return !frames || frames->Add(ShownFrame(run));
    };
    for (int pass = 1; video && pass < video->PassCount(); ++pass) {
        const auto run = std::make_unique<TTraceRun>(options, makeModel, drawing);
        if (!video->StartPass() || !run->Run([&](std::uint64_t tick) { return takeFrame(*run, tick); })
            || !video->FinishPass())
            return Fail(video->Error());
    }
    if (video && !video->StartPass())
        return Fail(video->Error());

    const auto run = std::make_unique<TTraceRun>(options, makeModel, drawing);
    TCsvWriter out;
    if (!options.Readouts)
        out.Text(header);
    const bool ran = run->Run([&](std::uint64_t tick) {
        if (!options.Readouts)
            printRows(out, *run, tick);
        if (outputs.Chart)
            outputs.Chart->Observe(run->Model());
        return takeFrame(*run, tick);
    });
    out.Flush();
    if (video && (!ran || !video->FinishPass()))
        return Fail(video->Error());
    if (frames && (!ran || !frames->Finish()))
        return Fail(frames->Error());

    if (options.Readouts)
        PrintReadouts(run->Model());
    if (!options.FramePath.empty() && !WritePng(ShownFrame(*run), outputs.FrameFile))
        return Fail("frame \"" + options.FramePath
                    + "\": cannot be written: " + outputs.FrameFile.errorString().toStdString());
    if (outputs.Chart && !outputs.Chart->Write(run->Model()))
        return Fail(outputs.Chart->Error());
    return 0;
}

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    const TTraceParse parse = ParseTraceOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parse.Error.empty())
        return Refuse(parse.Error);
    const TTraceOptions& options = parse.Options;
    if (options.Help) {
        std::fputs(TraceUsage().c_str(), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("mivel-trace %s\n", MivelVersion);
        return 0;
    }

    // A line file is read and checked whole, and the train --train names
    // found in it, before anything is written.
    std::optional<TLineFileLoad> lineFile;
    std::optional<TLineTrainIndex> lineTrain;
    int chartLine = 0;
    if (!options.LinePath.empty()) {
        lineFile = ReadLineFile(options.LinePath);
        if (!lineFile->File) {
            // Told in the user's language, as the window tells them.
            QCoreApplication application(argc, argv);
            InstallTranslations();
            for (const TLineFileProblem& problem : lineFile->Problems)
                Refuse(LineFileMessage(problem, QString::fromStdString(options.LinePath)).toStdString());
            return 2;
        }
        if (options.From && lineFile->File->Version < 2)
            return Refuse("--from " + ClockTimeText(*options.From) + ": " + options.LinePath
                          + " is a line file of version 1, which keeps no clock");
        if (options.LineTrain) {
            const TLineTrainFind found = FindLineTrain(*lineFile->File, *options.LineTrain);
            if (!found.Train)
                return Refuse(found.Error);
            lineTrain = found.Train;
        }
        if (!options.ChartLine.empty()) {
            const std::vector<TFileLine>& lines = lineFile->File->Lines;
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const TFileLine& l) { return l.Code == options.ChartLine; });
            if (line == lines.end())
                return Refuse("--chart-line " + options.ChartLine + ": the line file has no line " + options.ChartLine);
            chartLine = static_cast<int>(line - lines.begin());
        }
    }

    // Only frames need the map, and frames and the chart, for their fonts,
    // an application object; the plain trace stays free of both.
    const bool drawing = !options.FramePath.empty() || !options.VideoPath.empty() || !options.FramesDir.empty();
    std::optional<TOffscreenRuntimeFolder> runtimeFolder;  // outlives the application
    std::unique_ptr<QGuiApplication> app;  // made once the outputs are open, and outlives them
    std::string mapPath;
    QSize frameSize;
    if (drawing && !lineFile) {
        mapPath = options.MapPath ? *options.MapPath : FindMapFile(ExecutableDir(argv[0]));
        const TMapLoad load = LoadMapBitmap(mapPath);
        if (!load.Error.empty())
            return Fail("map \"" + mapPath + "\": " + load.Error);
        frameSize = load.Image.size();
    } else if (lineFile) {
        frameSize = lineFile->Map.size();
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
        video.emplace(options.VideoPath, options.Video, frameSize, rate);
        if (!video->Open())
            return Fail(video->Error());
    }
    std::optional<TFrameSequenceWriter> frames;
    if (!options.FramesDir.empty()) {
        frames.emplace(options.FramesDir);
        if (!frames->Open(options.Force))
            return Fail(frames->Error());
    }
    std::optional<TTraceChart> chart;
    if (!options.ChartPath.empty()) {
        chart.emplace(options, chartLine);
        if (!chart->Open())
            return Fail(chart->Error());
    }
    const TFrameOutputs outputs{frameFile, video, frames, chart};

    if (drawing || chart) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        runtimeFolder.emplace(argc, argv);
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // The chart names the city line's termini in the user's language.
    if (chart)
        InstallTranslations();

    if (lineFile) {
        const TLineFile& file = *lineFile->File;
        // Without frames the model has no map and draws nothing; the
        // stations' names need the application's fonts.
        const QImage map = drawing ? DrawLinesOnMap(lineFile->Map, file) : QImage();
        const TLineFileTraffic* model = nullptr;  // the run now printed
        const auto makeModel = [&](std::function<void()>) {
            auto made = std::make_unique<TLineFileTraffic>(file, map);
            model = made.get();
            return made;
        };
        if (file.Version >= 2)
            return RunAndWrite(options, outputs, makeModel, drawing, "tick,clock,line,train,trip,seg,dir,x,y\n",
                               [&](TCsvWriter& out, const TTraceRun&, std::uint64_t) {
                                   PrintTimetableRows(out, model->Simulation(), lineTrain);
                               });
        return RunAndWrite(options, outputs, makeModel, drawing, "tick,line,train,seg,dir,x,y\n",
                           [&](TCsvWriter& out, const TTraceRun&, std::uint64_t tick) {
                               PrintLineFileRows(out, model->Simulation(), tick, lineTrain);
                           });
    }
    const TCityTraffic* model = nullptr;  // the run now printed
    return RunAndWrite(
        options, outputs,
        [&](std::function<void()> beep) {
            auto made = std::make_unique<TCityTraffic>(mapPath, std::move(beep));
            model = made.get();
            return made;
        },
        drawing, "tick,beeps,train,seg,dir,x,y\n",
        [&](TCsvWriter& out, const TTraceRun& run, std::uint64_t tick) {
            PrintRows(out, model->Simulation(), tick, run.Beeps(), options.Train);
        });
}
