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
    // Nothing, and the problem added, when `path` is not a zip, holds
    // feeds in several folders or a file twice, or holds its feed where a
    // feed should not be.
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
    // When the zip holds no feed where one should be: whether it holds one
    // deeper, under backslashed names or in a zip of its own, told.
    bool TellMisplacedFeed(const std::string& path, TFeedProblems& problems);

    zip* Archive;
    std::map<std::string, std::uint64_t, std::less<>> Entries;  // a file's name, its index in the zip
};

}  // namespace Mivel
