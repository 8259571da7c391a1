#pragma once

#include <string>

inline constexpr const char* MapFileName = "toulouse-map.bmp";

// Where the map is looked for: the current directory first, then beside the
// executable, then the installed data folder (a launcher starts programs in
// the home folder). Returns the first that exists, or the plain name so that
// a failed load names the file the user would expect.
std::string FindMapFile(const std::string& executableDir);
