#pragma once

#include "gtfs/ByteSource.h"
#include "gtfs/FeedProblem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Mivel {

// A file of a feed as opened: its bytes; or no bytes and why not, or no
// bytes and no reason when the feed has no such file.
struct TFeedFile {
    std::unique_ptr<TByteSource> Bytes;
    std::string Error;
};

// Where a feed's files are: a folder, a zip, memory.
class TFeedSource {
public:
    virtual ~TFeedSource() = default;
    // `name` as the feed names it, "stops.txt".
    virtual TFeedFile Open(std::string_view name) = 0;
    // The bytes the file holds, unpacked; 0 when it is missing or its size
    // is not known. Only progress is weighed by it.
    virtual std::uint64_t Size(std::string_view /*name*/) { return 0; }
};

// The feed at `path`: a folder of .txt files, or a zip holding them at its
// top or in one folder. Nothing, and the problem added, when it is neither.
std::unique_ptr<TFeedSource> OpenFeed(const std::string& path, TFeedProblems& problems);

}  // namespace Mivel
