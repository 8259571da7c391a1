// What it costs to open a day of a large network's timetables: writes the
// day of DayOfTrips (20 lines, 100,000 trips of 20 stops) as a line file,
// then reads it in a process of its own, so that its peak resident memory
// is the reader's alone. Prints the file's size, the time the read takes
// (the best of three) and the reading process's peak resident memory.
//
//   open_timetable_bench [FILE]      writes FILE (a temporary file without
//                                    one) and measures reading it
//   open_timetable_bench --read FILE reads FILE and prints its figures

#include "bench/sim/DayOfTrips.h"
#include "linefile/LineFileReader.h"
#include "linefile/LineFileWriter.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace Mivel {

namespace {

constexpr int Lines = 20;
constexpr int TripsPerLine = 5000;

// The peak resident memory so far, in MiB.
double PeakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field)
        if (field == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    return 0;
}

int Read(const std::string& path)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const TLineFileLoad load = ReadLineFile(path);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!load.File) {
            std::fprintf(stderr, "the file is refused: %s\n",
                         load.Problems.empty() ? "" : load.Problems.front().Field.c_str());
            return 1;
        }
        best = std::min(best, seconds);
    }
    std::printf("open: %.3f s (best of 3), peak resident memory: %.0f MiB\n", best, PeakResidentMiB());
    return 0;
}

int WriteAndRead(const char* program, QString path)
{
    QTemporaryDir dir;
    if (path.isEmpty())
        path = dir.filePath(QStringLiteral("day.mivel.json"));
    const QString error = SaveLineFile(DayOfTrips(Lines, TripsPerLine), path);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    std::printf("%d lines, %d trips of 20 stops: %.1f MiB\n", Lines, Lines * TripsPerLine,
                static_cast<double>(QFileInfo(path).size()) / (1 << 20));
    std::fflush(stdout);
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedChannels);
    reader.start(QString::fromLocal8Bit(program), {QStringLiteral("--read"), path});
    reader.waitForFinished(-1);
    return reader.exitCode();
}

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--read")
        return Mivel::Read(argv[2]);
    return Mivel::WriteAndRead(argv[0], argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
}
