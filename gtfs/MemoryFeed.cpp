/*
 * Serves a feed's files from strings in a map. Open hands out a reader that copies its string out
 * piece by piece; an unknown name gives an empty TFeedFile, or a size of 0.
 */
#include "gtfs/MemoryFeed.h"

#include <algorithm>
#include <cstring>

namespace Mivel {

namespace {

class TMemoryBytes : public TByteSource {
public:
    explicit TMemoryBytes(const std::string& bytes) : Bytes(bytes) {}

    std::int64_t Read(char* buffer, std::size_t size) override
    {
        // At the end this is 0, and so is the result.
        const std::size_t count = std::min(size, Bytes.size() - Done);
        std::memcpy(buffer, Bytes.data() + Done, count);
        Done += count;
        return static_cast<std::int64_t>(count);
    }
    std::string Error() const override { return {}; }

private:
    // Refers to the feed's own string, so the reader must not outlive the feed.
    const std::string& Bytes;
    std::size_t Done = 0;
};

}  // namespace

TFeedFile TMemoryFeed::Open(std::string_view name)
{
    const auto file = Files.find(name);
    if (file == Files.end())
        return {};
    return {std::make_unique<TMemoryBytes>(file->second), {}};
}

std::uint64_t TMemoryFeed::Size(std::string_view name)
{
    const auto file = Files.find(name);
    return file == Files.end() ? 0 : file->second.size();
}

}  // namespace Mivel
