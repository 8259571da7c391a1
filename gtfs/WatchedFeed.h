#pragma once

#include "gtfs/FeedSource.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Mivel {

// What watches an import that runs on another thread, or on a terminal.
struct TImportWatch {
    // The share of the watched files read so far, from 0 to 1, told on the
    // reading thread each time it grows by a thousandth.
    std::function<void(double share)> Progress;
    // Once set, from any thread, every read fails: the import ends soon,
    // refused, and its outcome is to be dropped.
    const std::atomic<bool>* Cancel = nullptr;
};

// A feed whose reads are weighed against the unpacked size of the files
// `names`, and which stops reading once the watch cancels.
class TWatchedFeed : public TFeedSource {
public:
    TWatchedFeed(TFeedSource& source, TImportWatch watch, const std::vector<std::string_view>& names);

    TFeedFile Open(std::string_view name) override;
    std::uint64_t Size(std::string_view name) override { return Source.Size(name); }

    bool Cancelled() const { return Watch.Cancel && Watch.Cancel->load(); }
    // Counts `bytes` more read, and tells the progress when it shows.
    void Count(std::int64_t bytes);

private:
    TFeedSource& Source;
    TImportWatch Watch;
    std::uint64_t Total = 0;
    std::uint64_t Read = 0;
    int Told = -1;  // in thousandths
};

}  // namespace Mivel
