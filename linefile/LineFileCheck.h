#pragma once

#include "line/LineFile.h"
#include "linefile/LineFileProblem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// What makes a line file valid, written once. The reader applies each rule
// to a field as soon as it has read it, so that its problems come in the
// file's order; the editor and the import check a whole model with
// CheckLineFile. Each rule adds its problems under the given path and tells
// whether the value passed.

// The map a line's vertices must lie on.
struct TMapSize {
    int Width = 0;
    int Height = 0;
};

bool OnMap(TMapPoint point, TMapSize map);
bool CheckOnMap(TMapPoint point, const std::string& path, TMapSize map, TProblemList& problems);
// A line's path: vertices enough to run, none equal to the one before it
// (nor, on a loop, the last to vertex 0), and a length of a pixel or more.
void CheckPath(const std::vector<TMapPoint>& vertices, bool loop, const std::string& path, TProblemList& problems);
// A code the file's version allows.
bool CheckCode(const std::string& code, int version, const std::string& path, TProblemList& problems);
bool CheckTrains(double trains, const std::string& path, TProblemList& problems);
bool CheckHeadway(double headway, const std::string& path, TProblemList& problems);
bool CheckSpeed(double speed, const std::string& path, TProblemList& problems);
bool CheckDwell(double dwell, const std::string& path, TProblemList& problems);
// A side of a plain map, `index` 0 for its width and 1 for its height.
bool CheckMapSide(double side, int index, TProblemList& problems);
void CheckLineCount(std::size_t count, int version, TProblemList& problems);
// No code given twice; `paths` holds each line's path, an empty code is none.
void CheckCodesUnique(const std::vector<std::string>& codes, const std::vector<std::string>& paths,
                      TProblemList& problems);

// The stations of one line of `vertexCount` vertices, each on a vertex of
// its own, taken in the file's order.
class TStationVertices {
public:
    explicit TStationVertices(std::size_t vertexCount);
    bool Take(double vertex, const std::string& stationPath, TProblemList& problems);

private:
    std::vector<std::string> FirstOn;  // the path of the station first on each vertex
};

// Every problem of a whole model, each with its path and its line's index,
// in the order the reader would find them.
std::vector<TLineFileProblem> CheckLineFile(const TLineFile& file);

}  // namespace Mivel
