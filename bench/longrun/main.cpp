// Runs a million ticks headless with drawing, as the window does, and reports
// the time per tick and the resident memory after warm-up and at the end.

#include "display/MapFrame.h"
#include "display/MapLocation.h"
#include "sim/Simulation.h"
#include "traffic/CityTraffic.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Mivel {

namespace {

// Reads the VmRSS line of /proc/self/status, which Linux gives in KiB. The result is -1 where the
// file cannot be opened or has no such line.
long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number starts after the six characters of the label; strtol skips the blanks before
        // it and stops at the unit.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

bool PositionsFinite(const TSimulation& sim)
{
    // Trains are numbered from 1, so slot 0 is left out. Slots are checked whether or not their
    // train is active.
    for (int i = 1; i <= TrainTableSize; ++i) {
        if (!std::isfinite(sim.Rames[i].X) || !std::isfinite(sim.Rames[i].Y))
            return false;
    }
    return true;
}

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    // Qt picks its platform while the application is constructed, so the variable has to be set
    // before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const long ticks = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    constexpr long WarmUp = 10'000;

    long beeps = 0;
    TCityTraffic city(FindMapFile(QCoreApplication::applicationDirPath().toStdString()), [&beeps] { ++beeps; });
    if (!city.MapError().empty()) {
        std::fprintf(stderr, "mivel-longrun: %s\n", city.MapError().c_str());
        return 1;
    }

    long copies = 0;
    const TScreen screen{[&copies](const TRect&) { ++copies; }, [](const TReadouts&) {}};
    long warmKiB = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long t = 1; t <= ticks; ++t) {
        city.Tick(screen);
        // Growth is counted from here, so what the first 10,000 ticks allocate is not taken for a
        // leak.
        if (t == WarmUp)
            warmKiB = ResidentKiB();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const long endKiB = ResidentKiB();

    std::printf("ticks               %ld\n", ticks);
    // The elapsed time is in seconds: 5 s over 1,000,000 ticks prints 5.00 us.
    std::printf("time per tick       %.2f us\n", elapsed.count() / ticks * 1e6);
    std::printf("resident at %ld   %ld KiB\n", WarmUp, warmKiB);
    std::printf("resident at end     %ld KiB (%+ld KiB)\n", endKiB, endKiB - warmKiB);
    std::printf("screen copies       %ld, beeps %ld\n", copies, beeps);
    const bool finite = PositionsFinite(city.Simulation());
    std::printf("positions finite    %s\n", finite ? "yes" : "NO");
    return finite ? 0 : 1;
}
