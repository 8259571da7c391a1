#pragma once

#include "gtfs/FeedSource.h"

#include <cstdint>
#include <map>
#include <string>

struct zip;

namespace Mivel {

// A feed in a zip, its files at the top or all in one folder, read through
// libzip without unpacking the whole.
class TZipFeed : public TFeedSource {
public:
    // Nothing, and the problem added, when `path` is not a zip or holds
    // feeds in several folders.
    static std::unique_ptr<TZipFeed> Open(const std::string& path, TFeedProblems& problems);
    // The same of a zip in memory, which must outlive the feed.
    static std::unique_ptr<TZipFeed> OpenBytes(const void* data, std::size_t size, TFeedProblems& problems);
    ~TZipFeed() override;
    TZipFeed(const TZipFeed&) = delete;
    TZipFeed& operator=(const TZipFeed&) = delete;

    TFeedFile Open(std::string_view name) override;
    std::uint64_t Size(std::string_view name) override;

private:
    explicit TZipFeed(zip* archive) : Archive(archive) {}
    // Finds where the feed's files are; false, and the problem added, when
    // they are in several folders.
    bool FindFiles(const std::string& path, TFeedProblems& problems);

    zip* Archive;
    std::map<std::string, std::uint64_t, std::less<>> Entries;  // a file's name, its index in the zip
};

}  // namespace Mivel
