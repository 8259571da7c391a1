#pragma once

#include "line/LineFile.h"
#include "linefile/JsonFields.h"

#include <QJsonObject>
#include <QSize>

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// Reads and checks one line, the object at `path` ("lines[0]"), adding its
// problems. Absent optional fields take their defaults; the code stays empty
// when none is given. With the map's size known, every vertex must lie on it.
// The file's version says which codes and fields the line may have; in
// version 2, `trips` holds the line's trips where it has an array of them.
TFileLine ReadFileLine(const QJsonObject& object, const std::string& path, std::optional<QSize> mapSize,
                       int version, const rapidjson::Value* trips, TProblemList& problems);

// Checks that no code is given twice, and gives each line without one the
// first of A to Z, then AA, AB ..., that no other line's code uses, in file
// order.
// `paths` holds each line's path.
void AssignLineCodes(std::vector<TFileLine>& lines, const std::vector<std::string>& paths, TProblemList& problems);

}  // namespace Mivel
