// What a beep costs the tick that sounds it, with the desktop's bell: the
// call that starts a bell, and the calls dropped while one sounds. Without
// a sound server the player refuses at once and the first case is skipped;
// the second then measures the refusal and the fallback.

#include "app/sound/CanberraBell.h"
#include "app/sound/SystemSound.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace Mivel {

namespace {

using TClock = std::chrono::steady_clock;

// Waits for the player's connection to the server; false when it fails.
bool Connect(TCanberraBell& bell, std::atomic<bool>& finished)
{
    const auto deadline = TClock::now() + std::chrono::seconds(5);
    while (TClock::now() < deadline) {
        finished = false;
        if (bell.Start()) {
            while (!finished)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void StartBell(benchmark::State& state)
{
    const auto building = TClock::now();
    TCanberraBell bell;
    // What building the player costs the thread that builds it: the
    // connection is made on the player's own thread.
    state.counters["build us"] = std::chrono::duration<double, std::micro>(TClock::now() - building).count();
    std::atomic<bool> finished = false;
    bell.OnFinished = [&] { finished = true; };
    if (!Connect(bell, finished)) {
        state.SkipWithError("no sound server");
        return;
    }
    // On a busy machine the woken player thread can take the caller's core
    // for a while: the mean hides the common case, the median shows it.
    std::vector<double> times;
    for (auto _ : state) {
        finished = false;
        const auto start = TClock::now();
        const bool started = bell.Start();
        const std::chrono::duration<double> time = TClock::now() - start;
        state.SetIterationTime(time.count());
        times.push_back(time.count() * 1e6);
        if (!started) {
            state.SkipWithError("the server went away");
            break;
        }
        while (!finished)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::sort(times.begin(), times.end());
    state.counters["median us"] = times[times.size() / 2];
    state.counters["max us"] = times.back();
}
BENCHMARK(StartBell)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

void BeepWhileABellSounds(benchmark::State& state)
{
    TSystemSound sound([] {});
    sound.SetPlayer(std::make_unique<TCanberraBell>());
    // Long enough to connect, where there is a server.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (auto _ : state)
        sound.Beep();
}
BENCHMARK(BeepWhileABellSounds)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace Mivel

BENCHMARK_MAIN();
