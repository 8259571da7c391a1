// Runs the simulation headless and prints every running train after every
// tick as CSV, for checking paths against expected figures; or the panel's
// texts after the last tick; and may save the last frame as the window
// would show it.

#include "MapFrame.h"
#include "MapLoader.h"
#include "MapLocation.h"
#include "Readouts.h"
#include "Simulation.h"
#include "TraceOptions.h"
#include "Version.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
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
    std::vector<std::uint32_t> sens = options.SensTicks;
    std::sort(sens.begin(), sens.end());

    TSimulation sim;
    long long beeps = 0;
    sim.Beep = [&beeps] { ++beeps; };
    sim.NRame = 1;
    BuildLine(sim.Line);
    InitRames(sim);

    // Only a frame needs the map and, for the labels' font, an application
    // object; the plain trace stays free of both.
    const bool drawing = !options.FramePath.empty();
    TMapFrame frame;
    std::unique_ptr<QGuiApplication> app;
    QFile frameFile(QString::fromStdString(options.FramePath));
    if (drawing) {
        const std::string mapPath = options.MapPath ? *options.MapPath : FindMapFile(executableDir(argv[0]));
        const TMapLoad map = LoadMapBitmap(mapPath);
        if (!map.Error.empty()) {
            std::fprintf(stderr, "mivel-trace: map \"%s\": %s\n", mapPath.c_str(), map.Error.c_str());
            return 1;
        }
        // Opened now so that a bad name fails before the run, not after it.
        if (!frameFile.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "mivel-trace: frame \"%s\": %s\n", options.FramePath.c_str(),
                         qPrintable(frameFile.errorString()));
            return 1;
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        InitRects(frame, sim);
        SetMap(frame, map.Image);
    }

    CsvWriter out;
    if (!options.Readouts)
        out.text("tick,beeps,train,seg,dir,x,y\n");
    auto nextSens = sens.begin();
    for (std::uint64_t tick = 1; tick <= options.Ticks; ++tick) {
        for (; nextSens != sens.end() && *nextSens == tick; ++nextSens)
            ReverseRames(sim);
        beeps = 0;
        AdvanceTick(sim);
        if (drawing)
            DrawRames(frame, sim, TScreen{});
        if (!options.Readouts)
            printRows(out, sim, tick, beeps, options.Train);
    }
    out.flush();

    if (options.Readouts)
        printReadouts(sim);
    if (drawing && !frame.FrameBitmap.save(&frameFile, "PNG")) {
        std::fprintf(stderr, "mivel-trace: frame \"%s\": cannot be written\n", options.FramePath.c_str());
        return 1;
    }
    return 0;
}
