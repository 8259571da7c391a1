#pragma once

#include <string>
#include <vector>

namespace Mivel {

inline constexpr const char* MapFileName = "toulouse-map.bmp";

// Where the map is looked for, in order: the current directory, beside the
// executable, the data folder beside the executable's folder (so that an
// installation moved to another prefix still finds it), and last the data
// folder the build was configured to install into.
std::vector<std::string> MapFileCandidates(const std::string& executableDir);

// The first of the candidates that exists, or the plain name so that a
// failed load names the file the user would expect. A launcher starts
// programs in the home folder, hence the search.
std::string FindMapFile(const std::string& executableDir);

}  // namespace Mivel
