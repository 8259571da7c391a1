/*
 * Wraps each file it opens so that a read first checks for a cancel, then adds its bytes to one
 * running total. Open hands out the wrappers, their Read calls back into Count, and Count turns
 * the total into progress. The wrappers refer to the feed, so it must outlive them.
 */
#include "gtfs/WatchedFeed.h"

#include <algorithm>
#include <memory>

namespace Mivel {

namespace {

const char* const CancelledReason = "cancelled";

class TWatchedBytes : public TByteSource {
public:
    TWatchedBytes(std::unique_ptr<TByteSource> bytes, TWatchedFeed& feed) : Bytes(std::move(bytes)), Feed(feed) {}

    std::int64_t Read(char* buffer, std::size_t size) override
    {
        if (Feed.Cancelled()) {
            Stopped = true;
            return -1;
        }
        const std::int64_t count = Bytes->Read(buffer, size);
        if (count > 0)
            Feed.Count(count);
        return count;
    }
    std::string Error() const override { return Stopped ? CancelledReason : Bytes->Error(); }

private:
    std::unique_ptr<TByteSource> Bytes;
    TWatchedFeed& Feed;
    bool Stopped = false;
};

}  // namespace

TWatchedFeed::TWatchedFeed(TFeedSource& source, TImportWatch watch, const std::vector<std::string_view>& names)
    : Source(source), Watch(std::move(watch))
{
    for (const std::string_view name : names)
        Total += Source.Size(name);
}

TFeedFile TWatchedFeed::Open(std::string_view name)
{
    if (Cancelled())
        return {nullptr, CancelledReason};
    TFeedFile file = Source.Open(name);
    if (file.Bytes)
        file.Bytes = std::make_unique<TWatchedBytes>(std::move(file.Bytes), *this);
    return file;
}

void TWatchedFeed::Count(std::int64_t bytes)
{
    Read += static_cast<std::uint64_t>(bytes);
    if (!Watch.Progress || Total == 0)
        return;
    // Files outside `names`, or read twice, count too, hence the cap: with a Total of 10000, 2500
    // bytes give 250 and 12000 give 1000.
    const int done = static_cast<int>(std::min<std::uint64_t>(1000, Read * 1000 / Total));
    // Told starts at -1, so the first bytes counted tell even a share of 0.
    if (done > Told) {
        Told = done;
        Watch.Progress(done / 1000.0);
    }
}

}  // namespace Mivel
