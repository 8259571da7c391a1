/*
 * Holds the rules for a line file's values, which add a problem with the offending values when one
 * is broken. CheckLineFile runs them over a whole model: the map's size first, then line by line,
 * then the timetables. Problems are collected per line so that each can be marked with its line's
 * index; those of the timetables have it read back from their path by LineIndexOf.
 */
#include "linefile/LineFileCheck.h"

#include "line/LineFileLimits.h"
#include "line/LinePath.h"
#include "linefile/TimetableCheck.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

namespace Mivel {

namespace {

std::vector<std::string> Range(double value, double least, double most)
{
    return {NumberText(value), NumberText(least), NumberText(most)};
}

// True for an infinity as well, so callers pair it with a range test; false for NaN, which equals
// nothing.
bool Whole(double value)
{
    return std::trunc(value) == value;
}

void CheckLine(const TFileLine& line, const std::string& path, TMapSize map, TProblemList& problems)
{
    // Any value that fits in 24 bits is a colour; a larger one is told in hexadecimal, 0x1000000
    // as #1000000.
    if (line.Colour > 0xffffffu) {
        char text[16];
        std::snprintf(text, sizeof text, "#%x", line.Colour);
        problems.Add(TLineFileProblemKind::UnknownColour, FieldPath(path, "colour"), {text});
    }
    const std::string verticesPath = FieldPath(path, "vertices");
    // A path only for a vertex off the map: an edit checks every vertex of
    // lines thousands long.
    for (std::size_t k = 0; k < line.Vertices.size(); ++k)
        if (!OnMap(line.Vertices[k], map))
            CheckOnMap(line.Vertices[k], ItemPath(verticesPath, static_cast<std::ptrdiff_t>(k)), map, problems);
    CheckPath(line.Vertices, line.Loop, verticesPath, problems);
    // Made afresh for each line, since stations compete for vertices only within their own line.
    TStationVertices stations(line.Vertices.size());
    const std::string stationsPath = FieldPath(path, "stations");
    for (std::size_t i = 0; i < line.Stations.size(); ++i)
        stations.Take(line.Stations[i].Vertex, ItemPath(stationsPath, static_cast<std::ptrdiff_t>(i)), problems);
    CheckTrains(line.Trains, FieldPath(path, "trains"), problems);
    CheckHeadway(line.Headway, FieldPath(path, "headway"), problems);
    CheckSpeed(line.Speed, FieldPath(path, "speed"), problems);
    CheckDwell(line.Dwell, FieldPath(path, "dwell"), problems);
}

// The line a field's path lies in, "lines[3].code" -> 3; -1 for none.
int LineIndexOf(const std::string& field)
{
    constexpr std::string_view Prefix = "lines[";
    // A field shorter than the prefix compares unequal, so it gives -1 here as well.
    if (field.compare(0, Prefix.size(), Prefix) != 0)
        return -1;
    int index = 0;
    std::size_t k = Prefix.size();
    for (; k < field.size() && field[k] >= '0' && field[k] <= '9'; ++k)
        index = index * 10 + (field[k] - '0');
    // Both a digit and the closing bracket are needed: lines[12].trips gives 12, while lines[] and
    // lines[12 give -1.
    return k < field.size() && field[k] == ']' && k > Prefix.size() ? index : -1;
}

}  // namespace

bool OnMap(TMapPoint point, TMapSize map)
{
    // The edges count as on the map, so X may equal the width. NaN fails the comparisons and is
    // off the map.
    return point.X >= 0 && point.X <= map.Width && point.Y >= 0 && point.Y <= map.Height;
}

bool CheckOnMap(TMapPoint point, const std::string& path, TMapSize map, TProblemList& problems)
{
    if (OnMap(point, map))
        return true;
    problems.Add(TLineFileProblemKind::OutsideMap, path,
                 {NumberText(point.X), NumberText(point.Y), std::to_string(map.Width), std::to_string(map.Height)});
    return false;
}

void CheckPath(const std::vector<TMapPoint>& vertices, bool loop, const std::string& path, TProblemList& problems)
{
    const std::size_t least = LeastVertices(loop);
    if (vertices.size() < least)
        problems.Add(TLineFileProblemKind::TooFewVertices, path,
                     {std::to_string(vertices.size()), std::to_string(least)});
    // Each segment must have a length.
    for (std::size_t k = 1; k < vertices.size(); ++k)
        if (vertices[k] == vertices[k - 1])
            problems.Add(TLineFileProblemKind::RepeatedVertex, ItemPath(path, static_cast<std::ptrdiff_t>(k)),
                         {std::to_string(k), std::to_string(k - 1)});
    // With two vertices the last and the first are neighbours, which the loop above has compared;
    // asking for three avoids telling the same pair twice.
    if (loop && vertices.size() >= 3 && vertices.back() == vertices.front()) {
        const std::size_t last = vertices.size() - 1;
        problems.Add(TLineFileProblemKind::RepeatedVertex, ItemPath(path, static_cast<std::ptrdiff_t>(last)),
                     {std::to_string(last), "0"});
    }
    if (vertices.size() >= 2) {
        const double length = BuildLinePath(vertices, loop).Length;
        // Written as a negation so that a NaN length, for which the comparison is false, is told
        // too.
        if (!(length >= MinPathLength))
            problems.Add(TLineFileProblemKind::TooShort, path, {NumberText(length)});
    }
}

bool CheckCode(const std::string& code, int version, const std::string& path, TProblemList& problems)
{
    if (IsLineCode(code, version))
        return true;
    problems.Add(version >= TimetableVersion ? TLineFileProblemKind::BadTimetableCode : TLineFileProblemKind::BadCode,
                 path, {code});
    return false;
}

bool CheckTrains(double trains, const std::string& path, TProblemList& problems)
{
    // The parameter is a double so that a count of 2.5 is refused as it stands, not cut to 2 on
    // the way in.
    if (trains >= 1 && trains <= MaxTrains && Whole(trains))
        return true;
    problems.Add(TLineFileProblemKind::OutOfWholeRange, path, Range(trains, 1, MaxTrains));
    return false;
}

bool CheckHeadway(double headway, const std::string& path, TProblemList& problems)
{
    if (headway >= MinHeadway && headway <= MaxSeconds)
        return true;
    problems.Add(TLineFileProblemKind::OutOfRange, path, Range(headway, MinHeadway, MaxSeconds));
    return false;
}

bool CheckSpeed(double speed, const std::string& path, TProblemList& problems)
{
    // Zero is refused here, unlike for the dwell, so the range has no least value to tell; the
    // problem's own kind carries only the maximum.
    if (speed > 0 && speed <= MaxSpeed)
        return true;
    problems.Add(TLineFileProblemKind::OutOfPositiveRange, path, {NumberText(speed), NumberText(MaxSpeed)});
    return false;
}

bool CheckDwell(double dwell, const std::string& path, TProblemList& problems)
{
    if (dwell >= 0 && dwell <= MaxSeconds)
        return true;
    problems.Add(TLineFileProblemKind::OutOfRange, path, Range(dwell, 0, MaxSeconds));
    return false;
}

bool CheckMapSide(double side, int index, TProblemList& problems)
{
    if (side >= 1 && side <= MaxMapSide && Whole(side))
        return true;
    problems.Add(TLineFileProblemKind::OutOfWholeRange, ItemPath("size", index),
                 {NumberText(side), "1", std::to_string(MaxMapSide)});
    return false;
}

void CheckLineCount(std::size_t count, int version, TProblemList& problems)
{
    if (count == 0)
        problems.Add(TLineFileProblemKind::NoLines, "lines");
    const std::size_t most = MaxLinesIn(version);
    if (count > most)
        problems.Add(TLineFileProblemKind::TooManyLines, "lines", {std::to_string(count), std::to_string(most)});
}

void CheckCodesUnique(const std::vector<std::string>& codes, const std::vector<std::string>& paths,
                      TProblemList& problems)
{
    std::map<std::string, std::size_t> firstWith;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].empty())
            continue;
        // try_emplace leaves an existing entry alone, so a third line with the code A is told
        // against the first one, not the second.
        const auto [first, isFirst] = firstWith.try_emplace(codes[i], i);
        if (!isFirst)
            problems.Add(TLineFileProblemKind::RepeatedCode, FieldPath(paths[i], "code"),
                         {codes[i], paths[first->second]});
    }
}

// One empty string for each vertex, meaning that no station has taken it yet.
TStationVertices::TStationVertices(std::size_t vertexCount) : FirstOn(vertexCount) {}

bool TStationVertices::Take(double vertex, const std::string& stationPath, TProblemList& problems)
{
    const std::string vertexPath = FieldPath(stationPath, "vertex");
    // The range is tested before the cast below, which is undefined for a double that std::size_t
    // cannot hold; NaN fails the first comparison. With 5 vertices, 4 passes while 5 and 1.5 are
    // refused.
    if (!(vertex >= 0 && vertex < static_cast<double>(FirstOn.size()) && Whole(vertex))) {
        problems.Add(TLineFileProblemKind::NoSuchVertex, vertexPath,
                     {NumberText(vertex), std::to_string(FirstOn.size())});
        return false;
    }
    std::string& first = FirstOn[static_cast<std::size_t>(vertex)];
    if (!first.empty()) {
        problems.Add(TLineFileProblemKind::RepeatedStation, vertexPath,
                     {std::to_string(static_cast<std::size_t>(vertex)), first});
        return false;
    }
    // Only a station that passed takes the vertex, so later ones are told the first one's path.
    // That path must not be empty, or the vertex would still count as free.
    first = stationPath;
    return true;
}

std::vector<TLineFileProblem> CheckLineFile(const TLineFile& file)
{
    TProblemList problems;
    CheckMapSide(file.MapWidth, 0, problems);
    CheckMapSide(file.MapHeight, 1, problems);
    if (file.Lines.empty())
        problems.Add(TLineFileProblemKind::NoLines, "lines");
    // The problems so far belong to no line, so they are taken before the loop and get no index
    // from it.
    std::vector<TLineFileProblem> found = problems.Take();
    for (std::size_t i = 0; i < file.Lines.size(); ++i) {
        const std::string path = ItemPath("lines", static_cast<std::ptrdiff_t>(i));
        const TFileLine& line = file.Lines[i];
        // A model holds every line's code: the reader has given the defaults.
        if (line.Code.empty())
            problems.Add(TLineFileProblemKind::BadCode, FieldPath(path, "code"), {line.Code});
        CheckLine(line, path, {file.MapWidth, file.MapHeight}, problems);
        for (TLineFileProblem& problem : problems.Take()) {
            problem.LineIndex = static_cast<int>(i);
            found.push_back(std::move(problem));
        }
    }
    for (TLineFileProblem& problem : CheckTimetables(file)) {
        // The timetables are checked for the whole file at once, so the index comes from the path;
        // a path that names no line gives -1.
        problem.LineIndex = LineIndexOf(problem.Field);
        found.push_back(std::move(problem));
    }
    return found;
}

}  // namespace Mivel
