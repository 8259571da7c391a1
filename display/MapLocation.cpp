/*
 * Builds the ordered list of paths where the map may lie and picks the first that exists, looking
 * at the disk anew on each call.
 */
#include "display/MapLocation.h"

#include <filesystem>
#include <system_error>

namespace Mivel {

std::vector<std::string> MapFileCandidates(const std::string& executableDir)
{
    namespace fs = std::filesystem;
    return {
        fs::path(MapFileName).string(),
        (fs::path(executableDir) / MapFileName).string(),
        (fs::path(executableDir) / MIVEL_DATA_DIR_FROM_BINDIR / MapFileName).lexically_normal().string(),
        (fs::path(MIVEL_DATA_DIR) / MapFileName).string(),
    };
}

std::string FindMapFile(const std::string& executableDir)
{
    for (const std::string& candidate : MapFileCandidates(executableDir)) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing,
        // and the search goes on.
        std::error_code error;
        if (std::filesystem::exists(candidate, error))
            return candidate;
    }
    return MapFileName;
}

}  // namespace Mivel
