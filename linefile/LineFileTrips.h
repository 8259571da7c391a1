#pragma once

#include "line/LineFile.h"
#include "linefile/LineFileProblem.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mivel {

// A time of the service day as a file writes it, "H:MM:SS" or "HH:MM:SS",
// in seconds; nothing and a problem that says what is wrong with it.
std::optional<std::int32_t> ReadTimeText(std::string_view text, const std::string& path, TProblemList& problems);

// A date, "YYYY-MM-DD", that exists.
std::optional<TServiceDay> ReadDayText(const std::string& text, const std::string& path, TProblemList& problems);

// The trips of `line`, whose other fields are read, from the array at
// `path`; `placesSound` tells whether its vertices and stations were read
// without a problem, so that the stations' places along the path can be
// checked.
std::vector<TTrip> ReadTrips(const rapidjson::Value& array, const TFileLine& line, bool placesSound,
                             const std::string& path, TProblemList& problems);

}  // namespace Mivel
