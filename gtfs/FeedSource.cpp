/*
 * Chooses the kind of source by what stat finds at the path: a folder, or a regular file handed to
 * the zip reader, which judges its content. Other kinds, such as a pipe or a device, are refused
 * unopened.
 */
#include "gtfs/FeedSource.h"

#include "gtfs/FolderFeed.h"
#include "gtfs/ZipFeed.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace Mivel {

std::unique_ptr<TFeedSource> OpenFeed(const std::string& path, TFeedProblems& problems)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        problems.Add(TFeedProblemKind::CannotOpen, {}, 0, {path, std::strerror(errno)});
        return nullptr;
    }
    if (S_ISDIR(status.st_mode))
        return std::make_unique<TFolderFeed>(path);
    if (!S_ISREG(status.st_mode)) {
        problems.Add(TFeedProblemKind::CannotOpen, {}, 0, {path, "Not a regular file"});
        return nullptr;
    }
    return TZipFeed::Open(path, problems);
}

}  // namespace Mivel
