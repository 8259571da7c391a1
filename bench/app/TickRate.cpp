// Runs the program's main window under the event loop for a while and
// reports how regularly its timer events come and what that costs.
//   mivel-tickrate [SECONDS [SPEED]] [--line FILE] [--warmup TICKS] [--at TIME] [--chart] [--zoom Z]
// (default 10 seconds, at ×1, on the city line). --warmup runs that many
// ticks first, unshown, so that a line file's trains have all left;
// --at starts a timetabled file at that time of its day (H:MM or H:MM:SS),
// as the window's --at does, and then reports what the jump took; SPEED may
// be 256 or 1024 when every line of the file runs trips; --chart shows the
// time–distance chart, as G does; --zoom shows the map Z times (1 to 8) its
// fitted size, about its middle, as the wheel does.

#include "app/Application.h"
#include "app/keys/PlaybackSpeed.h"
#include "app/chart/TimeDistanceChart.h"
#include "app/clock/ClockText.h"
#include "app/PaintBox.h"
#include "app/running/RunSource.h"
#include "app/Unit1.h"
#include "app/WindowFeatures.h"
#include "display/FrameView.h"
#include "app/Unit2.h"
#include "linefile/LineFileMessages.h"
#include "linefile/LineFileReader.h"
#include "traffic/Traffic.h"

#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Mivel {

namespace {

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// User plus system time of the whole process, all threads together, so a share worked out from it
// can pass 100 % of one core.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Scans the process status that Linux keeps for its VmRSS line. The search from index 6 starts
// just past "VmRSS:" and skips the padding, leaving the number with its unit. Where there is no
// such file or line, the answer is "unknown".
std::string ResidentMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return line.substr(line.find_first_not_of(" \t", 6));
    return "unknown";
}

// Nearest-rank percentile, so the result is a value that was really measured. The vector comes by
// value, and sorting it leaves the caller's order alone. Of 5 values, p 50 gives 2.5, rounded up
// to rank 3, index 2; p 100 gives the largest.
double Percentile(std::vector<double> values, double p)
{
    // Without values the upper bound of the clamp would fall below its lower one, and there would
    // be nothing to index.
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * values.size()));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    const TClock::time_point launched = TClock::now();
    std::vector<char*> numbers;
    QString lineFile;
    long warmup = 0;
    bool chart = false;
    double zoom = 1;
    std::optional<std::int32_t> at;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--line") == 0 && i + 1 < argc)
            lineFile = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--warmup") == 0 && i + 1 < argc)
            warmup = std::atol(argv[++i]);
        else if (std::strcmp(argv[i], "--at") == 0 && i + 1 < argc) {
            at = ParseTimeOfDay(QString::fromLocal8Bit(argv[++i]));
            if (!at) {
                std::fprintf(stderr, "mivel-tickrate: --at takes a time from 0:00 to 47:59:59: %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--chart") == 0)
            chart = true;
        else if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
            zoom = std::atof(argv[++i]);
            if (!(zoom >= 1 && zoom <= MaxZoom)) {
                std::fprintf(stderr, "mivel-tickrate: --zoom takes a zoom from 1 to 8: %s\n", argv[i]);
                return 2;
            }
        }
        else
            numbers.push_back(argv[i]);
    }
    const double seconds = !numbers.empty() ? std::atof(numbers[0]) : 10.0;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "mivel-tickrate: the duration must be a positive number of seconds\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const int speed = numbers.size() > 1 ? std::atoi(numbers[1]) : 1;

    TApplication application(argc, argv);
    TForm1 form;
    if (!lineFile.isEmpty()) {
        TLineFileLoad load = ReadLineFile(lineFile.toStdString());
        for (const TLineFileProblem& problem : load.Problems)
            std::fprintf(stderr, "mivel-tickrate: %s\n", qPrintable(LineFileMessage(problem, lineFile)));
        if (!load.File)
            return 2;
        // As the program does, what runs keeps the lines and the load nothing.
        form.Features().Run(TRunSource::LineFile(std::move(load)));
    }
    TTrafficModel& model = *form.Traffic().Trains();
    const bool daySpeed = model.EveryLineTimetabled()
                          && std::find(std::begin(DaySpeedSteps), std::end(DaySpeedSteps), speed) != std::end(DaySpeedSteps);
    if (!daySpeed && std::find(std::begin(SpeedSteps), std::end(SpeedSteps), speed) == std::end(SpeedSteps)) {
        std::fprintf(stderr, "mivel-tickrate: the speed must be one of 1, 2, 4, 8, 16, 32, 64, "
                             "or 256 or 1024 on a file whose every line runs trips\n");
        return 2;
    }
    if (at && !model.Clock()) {
        std::fprintf(stderr, "mivel-tickrate: --at needs a file with a timetable\n");
        return 2;
    }
    form.SetSpeed(speed);
    if (model.Frame().isNull()) {
        std::fprintf(stderr, "mivel-tickrate: the map could not be loaded; nothing to measure\n");
        return 1;
    }
    // The first jump also renders every label it draws; the one after the
    // run, from wherever the run ended back to --at, shows what a jump costs.
    const auto jumpTo = [&](std::int32_t seconds) {
        const TClock::time_point before = TClock::now();
        form.Traffic().JumpToTime(std::int64_t{seconds} * 100);
        return Milliseconds(TClock::now() - before);
    };
    std::optional<double> jump;
    std::size_t inService = 0;
    if (at) {
        jump = jumpTo(*at);
        inService = model.RunningTrains().size();
    }
    for (long i = 0; i < warmup; ++i)
        model.Tick(TScreen{});
    if (chart)
        form.findChild<TTimeDistanceChart*>()->Toggle();
    std::vector<TClock::time_point> ticks;
    ticks.reserve(static_cast<std::size_t>(seconds * 200) + 16);
    const auto tick = form.Timer1.OnTimer;
    form.Timer1.OnTimer = [&] {
        tick();
        ticks.push_back(TClock::now());
    };
    std::optional<TClock::time_point> firstFrame;
    const auto paint = form.PaintBox1->OnPaint;
    form.PaintBox1->OnPaint = [&](QPaintEvent* event) {
        paint(event);
        if (!firstFrame)
            firstFrame = TClock::now();
    };
    form.show();
    TForm2 splash;
    splash.show();

    double cpuAtStart = 0;
    TClock::time_point start;
    QTimer::singleShot(0, [&] {
        if (zoom != 1) {
            const QSize frame = model.Frame().size();
            form.ShowMapView(ZoomedAbout(form.View().Frame(), zoom, QPointF(frame.width() / 2.0, frame.height() / 2.0),
                                         model.MapSize()));
        }
        cpuAtStart = CpuSeconds();
        start = TClock::now();
        ticks.clear();
        QTimer::singleShot(static_cast<int>(seconds * 1000), &application, &QApplication::quit);
    });
    application.exec();
    const double wall = std::chrono::duration<double>(TClock::now() - start).count();
    const double cpu = CpuSeconds() - cpuAtStart;
    double minutesRun = 0;
    std::optional<double> jumpBack;
    if (at) {
        minutesRun = static_cast<double>(model.Clock()->Centiseconds - std::int64_t{*at} * 100) / 6000;
        jumpBack = jumpTo(*at);
    }

    std::vector<double> intervals;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        intervals.push_back(Milliseconds(ticks[i] - ticks[i - 1]));
    std::printf("platform            %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("run                 %.2f s\n", wall);
    std::printf("speed               x%d\n", speed);
    std::printf("chart               %s\n", chart ? "shown" : "hidden");
    std::printf("window              %d x %d, map scale %.3f, zoom %.2f\n", form.width(), form.height(),
                form.View().FrameScale(), form.View().Zoom);
    if (jump) {
        std::printf("jump to --at        %.2f ms, %zu trains in service\n", *jump, inService);
        std::printf("jump back after run %.2f ms, across %.1f minutes of the day\n", *jumpBack, minutesRun);
    }
    std::printf("events per second   %.2f\n", ticks.size() / wall);
    std::printf("ticks per second    %.2f\n", ticks.size() * speed / wall);
    std::printf("interval p50        %.3f ms\n", Percentile(intervals, 50));
    std::printf("interval p99        %.3f ms\n", Percentile(intervals, 99));
    std::printf("interval max        %.3f ms\n", Percentile(intervals, 100));
    std::printf("cpu                 %.2f %% of one core\n", 100.0 * cpu / wall);
    if (firstFrame)
        std::printf("first frame after   %.1f ms\n", Milliseconds(*firstFrame - launched));
    std::printf("resident memory     %s\n", ResidentMemory().c_str());
    return 0;
}
