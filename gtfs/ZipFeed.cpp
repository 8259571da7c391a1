#include "gtfs/ZipFeed.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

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
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return reason;
}

// A zip made to harm inflates a small member to fill the memory or the
// disk: a member may inflate to MaxRatio times its compressed size (past
// its first RatioFrom bytes, as a small file's ratio says nothing), and to
// MaxInflated at most, whatever the zip declares.
constexpr std::uint64_t MaxRatio = 100;
constexpr std::uint64_t RatioFrom = std::uint64_t{1} << 20;
constexpr std::uint64_t MaxInflatedGiB = 16;
constexpr std::uint64_t MaxInflated = MaxInflatedGiB << 30;

class TZipBytes : public TByteSource {
public:
    // `file` may be none when the member is refused before any reading.
    TZipBytes(zip_file_t* file, std::uint64_t compressed, std::uint64_t bound)
        : File(file), Compressed(compressed), Bound(bound)
    {
    }
    ~TZipBytes() override
    {
        if (File)
            zip_fclose(File);
    }
    TZipBytes(const TZipBytes&) = delete;
    TZipBytes& operator=(const TZipBytes&) = delete;

    std::int64_t Read(char* buffer, std::size_t size) override
    {
        if (!File || Done > Bound)
            return -1;
        const zip_int64_t count = zip_fread(File, buffer, size);
        if (count < 0)
            Reason = ZipReason(zip_file_get_error(File));
        else
            Done += static_cast<std::uint64_t>(count);
        return Done > Bound ? -1 : count;
    }
    std::string Error() const override { return Reason; }
    std::optional<TReadRefusal> Refusal() const override
    {
        if (File && Done <= Bound)
            return std::nullopt;
        if (Bound == MaxInflated)
            return TReadRefusal{TFeedProblemKind::InflatesTooLarge, {std::to_string(MaxInflatedGiB)}};
        return TReadRefusal{TFeedProblemKind::InflatesTooMuch, {std::to_string(Compressed), std::to_string(Bound)}};
    }

private:
    zip_file_t* File;
    std::uint64_t Compressed;
    std::uint64_t Bound;
    std::uint64_t Done = 0;
    std::string Reason;
};

// The files a feed is known by, to find them where they should not be.
constexpr const char* FeedFileNames[] = {"agency.txt", "routes.txt",   "trips.txt",         "stops.txt",
                                         "stop_times.txt", "calendar.txt", "calendar_dates.txt"};

bool IsKnownFeedFile(std::string_view base)
{
    for (const char* name : FeedFileNames)
        if (base == name)
            return true;
    return false;
}

bool EndsWithZip(std::string_view name)
{
    if (name.size() < 4)
        return false;
    std::string end(name.substr(name.size() - 4));
    for (char& c : end)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".zip";
}

// Whether the bytes start as a zip does, with a file's local header or an
// empty zip's end: a zip that will not open is then a damaged one.
bool StartsAsZip(std::string_view start)
{
    return start.starts_with(std::string_view("PK\x03\x04", 4)) || start.starts_with(std::string_view("PK\x05\x06", 4));
}

std::string FileStart(const std::string& path)
{
    char start[4] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return {};
    const std::size_t count = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    return std::string(start, count);
}

TFeedProblemKind OpenFailure(int code, std::string_view start)
{
    const bool damaged = code == ZIP_ER_INCONS || code == ZIP_ER_EOF || code == ZIP_ER_CRC
                      || code == ZIP_ER_COMPRESSED_DATA || (code == ZIP_ER_NOZIP && StartsAsZip(start));
    return damaged ? TFeedProblemKind::DamagedZip : TFeedProblemKind::NotAFeed;
}

// The name a feed's file may have, at the top or in a folder: "stops.txt",
// "feed/stops.txt"; what lies deeper, and the hidden files some archivers
// add, are no feed's.
bool IsFeedFileName(const std::string& base)
{
    // More than four characters means there is a name before ".txt", and makes the offset and
    // front() valid. "._stops.txt" fails on its leading dot.
    return base.size() > 4 && base.compare(base.size() - 4, 4, ".txt") == 0 && base.front() != '.';
}

}  // namespace

std::unique_ptr<TZipFeed> TZipFeed::Open(const std::string& path, TFeedProblems& problems)
{
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        problems.Add(OpenFailure(code, FileStart(path)), {}, 0, {path, ZipReason(code)});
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
        const std::string_view start(static_cast<const char*>(data), std::min<std::size_t>(size, 4));
        problems.Add(OpenFailure(zip_error_code_zip(&error), start), {}, 0, {"(memory)", ZipReason(&error)});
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
    // Closes the archive without writing anything back.
    zip_discard(Archive);
}

bool TZipFeed::FindFiles(const std::string& path, TFeedProblems& problems)
{
    // Each folder's files: "" for the top; and the names met twice there.
    std::map<std::string, std::map<std::string, std::uint64_t, std::less<>>> folders;
    std::map<std::string, std::set<std::string>> repeated;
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
        if (IsFeedFileName(base) && folder != "__MACOSX" && !folders[folder].try_emplace(base, static_cast<std::uint64_t>(i)).second)
            repeated[folder].insert(base);
    }
    std::string folder;
    if (folders.size() > 1 && !folders.contains(std::string())) {
        problems.Add(TFeedProblemKind::SeveralFeeds, {}, 0,
                     {path, folders.begin()->first, std::next(folders.begin())->first});
        return false;
    }
    if (!folders.empty()) {
        folder = folders.contains(std::string()) ? std::string() : folders.begin()->first;
        Entries = std::move(folders[folder]);
    }
    // Two files of one name: which is the feed's is anyone's guess.
    for (const std::string& base : repeated[folder])
        problems.Add(TFeedProblemKind::RepeatedFile, base);
    if (!repeated[folder].empty())
        return false;
    for (const char* name : FeedFileNames)
        if (Entries.contains(std::string_view(name)))
            return true;
    // Every file the import needs is found missing, one by one, unless the
    // feed is found where a feed should not be.
    return !TellMisplacedFeed(path, problems);
}

bool TZipFeed::TellMisplacedFeed(const std::string& path, TFeedProblems& problems)
{
    std::string backslashed;
    std::string deepFolder;
    std::string innerZip;
    const zip_int64_t count = zip_get_num_entries(Archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(Archive, static_cast<zip_uint64_t>(i), 0);
        if (!entry)
            continue;
        const std::string_view name = entry;
        const std::size_t backslash = name.rfind('\\');
        const std::size_t slash = name.rfind('/');
        if (backslash != std::string_view::npos && IsKnownFeedFile(name.substr(backslash + 1)) && backslashed.empty())
            backslashed = name;
        else if (slash != std::string_view::npos && IsKnownFeedFile(name.substr(slash + 1)) && deepFolder.empty())
            deepFolder = name.substr(0, slash + 1);
        else if (EndsWithZip(name) && innerZip.empty())
            innerZip = name;
    }
    if (!backslashed.empty())
        problems.Add(TFeedProblemKind::BackslashedNames, {}, 0, {path, backslashed});
    else if (!deepFolder.empty())
        problems.Add(TFeedProblemKind::FeedTooDeep, {}, 0, {path, deepFolder});
    else if (!innerZip.empty())
        problems.Add(TFeedProblemKind::FeedInAZip, {}, 0, {path, innerZip});
    else
        return false;
    return true;
}

TFeedFile TZipFeed::Open(std::string_view name)
{
    const auto entry = Entries.find(name);
    if (entry == Entries.end())
        return {};
    zip_stat_t stat;
    zip_stat_init(&stat);
    std::uint64_t compressed = 0;
    std::uint64_t declared = 0;
    if (zip_stat_index(Archive, entry->second, 0, &stat) == 0) {
        compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
        declared = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    }
    const std::uint64_t bound =
        std::min(MaxInflated, std::max(RatioFrom, compressed > MaxInflated / MaxRatio ? MaxInflated : compressed * MaxRatio));
    // What the zip declares is refused before any inflating; what it hides
    // is counted as it inflates.
    if (declared > bound)
        return {std::make_unique<TZipBytes>(nullptr, compressed, bound), {}};
    zip_file_t* file = zip_fopen_index(Archive, entry->second, 0);
    if (!file)
        return {nullptr, ZipReason(zip_get_error(Archive))};
    return {std::make_unique<TZipBytes>(file, compressed, bound), {}};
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
