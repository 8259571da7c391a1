#include "app/sound/CanberraBell.h"

#include "Version.h"

#include <canberra.h>
#include <pthread.h>
#include <sched.h>

#include <cstdint>

namespace Mivel {

namespace {

constexpr std::uint32_t BellId = 1;

void BellFinished(ca_context*, std::uint32_t, int, void* player)
{
    static_cast<TCanberraBell*>(player)->OnFinished();
}

// A context on the sound server, or null when there is none to reach. Only
// the server's driver is tried: it plays without blocking, and the sound
// card's driver would print the card's errors on every beep where there is
// no card.
ca_context* OpenContext()
{
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return nullptr;
    if (ca_context_set_driver(context, "pulse") == CA_SUCCESS
        && ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Mivel", CA_PROP_APPLICATION_ID,
                                   MivelAppId, CA_PROP_APPLICATION_VERSION, MivelVersion, nullptr)
               == CA_SUCCESS
        && ca_context_open(context) == CA_SUCCESS)
        return context;
    ca_context_destroy(context);
    return nullptr;
}

}  // namespace

TCanberraBell::TCanberraBell() : Worker([this] { Run(); }) {}

TCanberraBell::~TCanberraBell()
{
    {
        const std::lock_guard lock(Mutex);
        Stopping = true;
    }
    Wake.notify_one();
    Worker.join();
}

bool TCanberraBell::Start()
{
    {
        const std::lock_guard lock(Mutex);
        if (State != TState::Ready)
            return false;
        Requested = true;
    }
    Wake.notify_one();
    return true;
}

void TCanberraBell::Run()
{
    // Woken by a beep, this thread and the sound library's, which inherits
    // the policy, wait for the tick instead of taking its core.
    const sched_param normal{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &normal);
    ca_context* const context = OpenContext();
    ca_proplist* bell = nullptr;
    std::unique_lock lock(Mutex);
    if (context && ca_proplist_create(&bell) == CA_SUCCESS
        && ca_proplist_sets(bell, CA_PROP_EVENT_ID, "bell") == CA_SUCCESS)
        State = TState::Ready;
    else
        State = TState::Unavailable;
    while (State == TState::Ready) {
        Wake.wait(lock, [this] { return Requested || Stopping; });
        if (Stopping)
            break;
        Requested = false;
        lock.unlock();
        const bool started = ca_context_play_full(context, BellId, bell, &BellFinished, this) == CA_SUCCESS;
        lock.lock();
        // The server has gone or the theme has no bell: neither mends itself
        // while the program runs.
        if (!started) {
            State = TState::Unavailable;
            OnFinished();
        }
    }
    lock.unlock();
    // Reports the bell still sounding, if any, as finished.
    if (context)
        ca_context_destroy(context);
    if (bell)
        ca_proplist_destroy(bell);
}

}  // namespace Mivel
