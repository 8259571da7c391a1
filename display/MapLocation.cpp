#include "MapLocation.h"

#include <filesystem>
#include <system_error>

std::string FindMapFile(const std::string& executableDir)
{
    namespace fs = std::filesystem;
    const fs::path candidates[] = {
        fs::path(MapFileName),
        fs::path(executableDir) / MapFileName,
        fs::path(MIVEL_DATA_DIR) / MapFileName,
    };
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::exists(candidate, error))
            return candidate.string();
    }
    return MapFileName;
}
