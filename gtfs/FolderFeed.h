#pragma once

#include "gtfs/FeedSource.h"

#include <string>

namespace Mivel {

// A feed whose files lie in a folder.
class TFolderFeed : public TFeedSource {
public:
    explicit TFolderFeed(std::string folder) : Folder(std::move(folder)) {}
    TFeedFile Open(std::string_view name) override;
    std::uint64_t Size(std::string_view name) override;

private:
    std::string Folder;
};

}  // namespace Mivel
