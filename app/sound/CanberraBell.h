#pragma once

#include "app/sound/BellPlayer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Mivel {

// The sound theme's "bell" event, played by the desktop's sound server
// through libcanberra, which follows the server's event-sound volume.
// Connecting to the server and starting a sound each wait for it, so both
// happen on a thread of the player's own: Start only hands the bell over.
class TCanberraBell final : public TBellPlayer {
public:
    TCanberraBell();
    ~TCanberraBell() override;
    TCanberraBell(const TCanberraBell&) = delete;
    TCanberraBell& operator=(const TCanberraBell&) = delete;

    // False while the connection is being made and once it has failed.
    bool Start() override;

private:
    enum class TState { Connecting, Ready, Unavailable };

    void Run();

    std::mutex Mutex;
    std::condition_variable Wake;
    TState State = TState::Connecting;
    bool Requested = false;
    bool Stopping = false;
    std::thread Worker;  // last: it starts at once and uses the members above
};

}  // namespace Mivel
