#include "gtfs/ZipFeed.h"

#include <zip.h>

#include <map>
#include <set>

namespace Mivel {

namespace {

std::string ZipReason(zip_error_t* error)
{
    return zip_error_strerror(error);
}

std::string ZipReason(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return reason;
}

class TZipBytes : public TByteSource {
public:
    explicit TZipBytes(zip_file_t* file) : File(file) {}
    ~TZipBytes() override { zip_fclose(File); }
    TZipBytes(const TZipBytes&) = delete;
    TZipBytes& operator=(const TZipBytes&) = delete;

    std::int64_t Read(char* buffer, std::size_t size) override
    {
        const zip_int64_t count = zip_fread(File, buffer, size);
        if (count < 0)
            Reason = ZipReason(zip_file_get_error(File));
        return count;
    }
    std::string Error() const override { return Reason; }

private:
    zip_file_t* File;
    std::string Reason;
};

// The name a feed's file may have, at the top or in a folder: "stops.txt",
// "feed/stops.txt"; what lies deeper, and the hidden files some archivers
// add, are no feed's.
bool IsFeedFileName(const std::string& base)
{
    return base.size() > 4 && base.compare(base.size() - 4, 4, ".txt") == 0 && base.front() != '.';
}

}  // namespace

std::unique_ptr<TZipFeed> TZipFeed::Open(const std::string& path, TFeedProblems& problems)
{
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        problems.Add(TFeedProblemKind::NotAFeed, {}, 0, {path, ZipReason(code)});
        return nullptr;
    }
    std::unique_ptr<TZipFeed> feed(new TZipFeed(archive));
    if (!feed->FindFiles(path, problems))
        return nullptr;
    return feed;
}

std::unique_ptr<TZipFeed> TZipFeed::OpenBytes(const void* data, std::size_t size, TFeedProblems& problems)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        problems.Add(TFeedProblemKind::NotAFeed, {}, 0, {"(memory)", ZipReason(&error)});
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    std::unique_ptr<TZipFeed> feed(new TZipFeed(archive));
    if (!feed->FindFiles("(memory)", problems))
        return nullptr;
    return feed;
}

TZipFeed::~TZipFeed()
{
    zip_discard(Archive);
}

bool TZipFeed::FindFiles(const std::string& path, TFeedProblems& problems)
{
    // Each folder's files: "" for the top.
    std::map<std::string, std::map<std::string, std::uint64_t, std::less<>>> folders;
    const zip_int64_t count = zip_get_num_entries(Archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(Archive, static_cast<zip_uint64_t>(i), 0);
        if (!entry)
            continue;
        const std::string name = entry;
        const std::size_t slash = name.find('/');
        const bool top = slash == std::string::npos;
        if (!top && name.find('/', slash + 1) != std::string::npos)
            continue;
        const std::string folder = top ? std::string() : name.substr(0, slash);
        const std::string base = top ? name : name.substr(slash + 1);
        if (IsFeedFileName(base) && folder != "__MACOSX")
            folders[folder].try_emplace(base, static_cast<std::uint64_t>(i));
    }
    if (folders.empty())
        return true;  // every file the import needs is found missing, one by one
    if (const auto top = folders.find(std::string()); top != folders.end()) {
        Entries = std::move(top->second);
        return true;
    }
    if (folders.size() > 1) {
        problems.Add(TFeedProblemKind::SeveralFeeds, {}, 0,
                     {path, folders.begin()->first, std::next(folders.begin())->first});
        return false;
    }
    Entries = std::move(folders.begin()->second);
    return true;
}

TFeedFile TZipFeed::Open(std::string_view name)
{
    const auto entry = Entries.find(name);
    if (entry == Entries.end())
        return {};
    zip_file_t* file = zip_fopen_index(Archive, entry->second, 0);
    if (!file)
        return {nullptr, ZipReason(zip_get_error(Archive))};
    return {std::make_unique<TZipBytes>(file), {}};
}

std::uint64_t TZipFeed::Size(std::string_view name)
{
    const auto entry = Entries.find(name);
    zip_stat_t status;
    if (entry == Entries.end() || zip_stat_index(Archive, entry->second, 0, &status) != 0
        || !(status.valid & ZIP_STAT_SIZE))
        return 0;
    return status.size;
}

}  // namespace Mivel
