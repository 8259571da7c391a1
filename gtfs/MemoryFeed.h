#pragma once

#include "gtfs/FeedSource.h"

#include <map>
#include <string>

namespace Mivel {

// A feed whose files are held in memory, by name: for tests, and for the
// fuzzer, which makes feeds faster than a disk could hold them.
class TMemoryFeed : public TFeedSource {
public:
    explicit TMemoryFeed(std::map<std::string, std::string, std::less<>> files) : Files(std::move(files)) {}
    TFeedFile Open(std::string_view name) override;
    std::uint64_t Size(std::string_view name) override;

private:
    std::map<std::string, std::string, std::less<>> Files;
};

}  // namespace Mivel
