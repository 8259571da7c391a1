#pragma once

#include "line/LineFile.h"

#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// The changes the editor makes to a line file. Each gives the changed file,
// or nothing when the change would make a file the reader refuses: a vertex
// off the map or equal to the one before it, a path shorter than a pixel, a
// value out of its range, a code that is not one or that another line has,
// no line or too many. The one exception is a line that still has too few
// vertices to run, which the editor keeps while it is being drawn (see
// UnfinishedLines). Lines and vertices are counted from 0.

// Whether the editor may keep `file`, as above.
bool Acceptable(const TLineFile& file);

// A line with too few vertices to run or be saved.
struct TUnfinishedLine {
    int Line = 0;
    int Vertices = 0;  // how many it has
    int Least = 0;     // how many it needs
};
std::vector<TUnfinishedLine> UnfinishedLines(const TLineFile& file);

// A file of one line without vertices, named `lineName`, with the format's
// defaults, over the map at `mapPath` of the given size.
TLineFile NewLineFile(const std::string& name, const std::string& lineName, const std::string& mapPath,
                      int mapWidth, int mapHeight);

// The new vertex takes index `at` (0 to the line's vertex count); stations
// on the vertices from `at` on stay on them.
std::optional<TLineFile> InsertVertex(const TLineFile& file, int line, int at, TMapPoint point);
std::optional<TLineFile> MoveVertex(const TLineFile& file, int line, int vertex, TMapPoint point);
// A finished line keeps the vertices it needs to run; the vertex's station
// goes with it.
std::optional<TLineFile> RemoveVertex(const TLineFile& file, int line, int vertex);

// Makes the vertex a station of that name, or renames its station.
std::optional<TLineFile> NameStation(const TLineFile& file, int line, int vertex, const std::string& name);
std::optional<TLineFile> RemoveStation(const TLineFile& file, int line, int vertex);
// The station on `vertex`, if any.
const TStation* StationOn(const TFileLine& line, int vertex);

// Closing a loop needs three vertices, the last not on vertex 0.
std::optional<TLineFile> SetLoop(const TLineFile& file, int line, bool loop);

// A line without vertices at the end, named `name`, with the format's
// defaults but for its code, the first letter no other line has, and its
// colour, the first of a few distinct ones no other line has.
std::optional<TLineFile> AddLine(const TLineFile& file, const std::string& name);
std::optional<TLineFile> RemoveLine(const TLineFile& file, int line);
// The line's fields as `fields` gives them, its vertices and stations too.
std::optional<TLineFile> SetLine(const TLineFile& file, int line, const TFileLine& fields);

}  // namespace Mivel
