/*
 * Turns one JSON object into a TFileLine, checking as it goes, and then settles the codes across
 * all lines. A bad field adds a problem and leaves its default in place, while reading goes on, so
 * that one pass reports as much as it can. The returned line is therefore fit for use only if the
 * problem list stayed empty. The loop flag is read before the vertices, whose checks depend on it,
 * and the vertices before the stations, which refer to them by index. AssignLineCodes needs the
 * lines already read, as a given code may come after a line without one.
 */
#include "linefile/LineFileLines.h"

#include "line/LineFileLimits.h"
#include "line/LinePath.h"

#include <QColor>

#include <cmath>
#include <map>

namespace Mivel {

namespace {

// The order, value then bounds, is the one that the range sentences expect for %1, %2 and %3.
std::vector<std::string> Range(double value, double least, double most)
{
    return {NumberText(value), NumberText(least), NumberText(most)};
}

// The vertices, each a point on the map; nothing when one of them is not a
// point, so that every index stays the file's.
std::optional<std::vector<TMapPoint>> ReadVertices(const QJsonArray& array, const std::string& path,
                                                   std::optional<QSize> mapSize, TProblemList& problems)
{
    std::vector<TMapPoint> vertices;
    // A bad vertex does not end the loop, so the later ones are still checked and reported. The
    // shortened list is then dropped as a whole, because its indices would no longer match the
    // file's.
    bool complete = true;
    for (qsizetype k = 0; k < array.size(); ++k) {
        const std::string vertexPath = ItemPath(path, k);
        const auto point = NumberPair(array[k], vertexPath, "point", problems);
        if (!point) {
            complete = false;
            continue;
        }
        const auto [x, y] = *point;
        // The map's edges count as inside: on a map 800 wide, x may be 800 but not 800.5. A vertex
        // outside is reported yet kept, which leaves the later indices right.
        if (mapSize && !(x >= 0 && x <= mapSize->width() && y >= 0 && y <= mapSize->height()))
            problems.Add(TLineFileProblemKind::OutsideMap, vertexPath,
                         {NumberText(x), NumberText(y), std::to_string(mapSize->width()),
                          std::to_string(mapSize->height())});
        vertices.push_back({x, y});
    }
    if (!complete)
        return std::nullopt;
    return vertices;
}

void CheckLength(const std::vector<TMapPoint>& vertices, bool loop, const std::string& path, TProblemList& problems)
{
    // The length comes from BuildLinePath itself, so a loop's closing segment counts towards it
    // here just as it does in the finished path.
    const double length = BuildLinePath(vertices, loop).Length;
    if (length < MinPathLength)
        problems.Add(TLineFileProblemKind::TooShort, path, {NumberText(length)});
}

void CheckVertexCount(const std::vector<TMapPoint>& vertices, bool loop, const std::string& path,
                      TProblemList& problems)
{
    const std::size_t least = LeastVertices(loop);
    if (vertices.size() < least)
        problems.Add(TLineFileProblemKind::TooFewVertices, path,
                     {std::to_string(vertices.size()), std::to_string(least)});
}

// Each segment must have a length: no vertex may repeat the one before it,
// nor, on a loop, vertex 0 the last one.
void CheckRepeatedVertices(const std::vector<TMapPoint>& vertices, bool loop, const std::string& path,
                           TProblemList& problems)
{
    for (std::size_t k = 1; k < vertices.size(); ++k)
        if (vertices[k] == vertices[k - 1])
            problems.Add(TLineFileProblemKind::RepeatedVertex, ItemPath(path, static_cast<qsizetype>(k)),
                         {std::to_string(k), std::to_string(k - 1)});
    // Two vertices are left out because the loop above has already compared that pair, and a
    // single vertex would be compared with itself.
    if (loop && vertices.size() >= 3 && vertices.back() == vertices.front()) {
        const std::size_t last = vertices.size() - 1;
        problems.Add(TLineFileProblemKind::RepeatedVertex, ItemPath(path, static_cast<qsizetype>(last)),
                     {std::to_string(last), "0"});
    }
}

// The stations, each on a vertex of its own; `vertexCount` is unknown when
// the vertices are not an array.
std::vector<TStation> ReadStations(const QJsonArray& array, const std::string& path,
                                   std::optional<qsizetype> vertexCount, TProblemList& problems)
{
    std::vector<TStation> stations;
    // Holds, for each vertex, the path of the first station on it. An empty string means that the
    // vertex is free, which works because a path from ItemPath always has its brackets.
    std::vector<std::string> firstOn(static_cast<std::size_t>(vertexCount.value_or(0)));
    for (qsizetype i = 0; i < array.size(); ++i) {
        const std::string stationPath = ItemPath(path, i);
        const std::optional<QJsonObject> object = ObjectItem(array[i], stationPath, problems);
        if (!object)
            continue;
        TJsonFields fields(*object, stationPath, problems);
        const std::optional<double> vertex = fields.Number("vertex", TPresence::Required);
        const std::optional<std::string> name = fields.String("name", TPresence::Required);
        // Both fields are read before this test, so that a station with a bad vertex still has its
        // name checked. Without a vertex count there is nothing to compare the index with.
        if (!vertex || !vertexCount)
            continue;
        const double count = static_cast<double>(*vertexCount);
        // The tests are made on the double, before the cast to int, since casting a value that int
        // cannot hold is undefined. With 4 vertices, 3 passes, while 4, -1 and 2.5 do not.
        if (!(*vertex >= 0 && *vertex < count && std::trunc(*vertex) == *vertex)) {
            problems.Add(TLineFileProblemKind::NoSuchVertex, fields.Path("vertex"),
                         {NumberText(*vertex), std::to_string(*vertexCount)});
            continue;
        }
        const int index = static_cast<int>(*vertex);
        std::string& first = firstOn[static_cast<std::size_t>(index)];
        if (!first.empty()) {
            problems.Add(TLineFileProblemKind::RepeatedStation, fields.Path("vertex"), {std::to_string(index), first});
            continue;
        }
        // The vertex is claimed only by a station that passed the checks, so a rejected one never
        // blocks a later one.
        first = stationPath;
        stations.push_back({index, name.value_or(std::string()), UnknownFields(*object, {"vertex", "name"})});
    }
    return stations;
}

}  // namespace

TFileLine ReadFileLine(const QJsonObject& object, const std::string& path, std::optional<QSize> mapSize,
                       TProblemList& problems)
{
    TJsonFields fields(object, path, problems);
    TFileLine line;
    line.Name = fields.String("name", TPresence::Required).value_or(std::string());

    if (const std::optional<std::string> code = fields.String("code", TPresence::Optional)) {
        if (IsLineCode(*code))
            line.Code = *code;
        else
            problems.Add(TLineFileProblemKind::BadCode, fields.Path("code"), {*code});
    }

    if (const std::optional<std::string> colour = fields.String("colour", TPresence::Optional)) {
        const QString name = QString::fromStdString(*colour);
        // An unknown name is caught here, before fromString is asked for a colour.
        if (QColor::isValidColorName(name))
            line.Colour = QColor::fromString(name).rgb() & 0xffffffu;
        else
            problems.Add(TLineFileProblemKind::UnknownColour, fields.Path("colour"), {*colour});
    }

    line.Loop = fields.Boolean("loop").value_or(false);

    std::optional<qsizetype> vertexCount;
    if (const std::optional<QJsonArray> array = fields.Array("vertices", TPresence::Required)) {
        // The count is the array's own, not that of the vertices read, so the stations can be
        // checked even when one of the points is bad.
        vertexCount = array->size();
        const std::string verticesPath = fields.Path("vertices");
        if (const auto vertices = ReadVertices(*array, verticesPath, mapSize, problems)) {
            CheckVertexCount(*vertices, line.Loop, verticesPath, problems);
            CheckRepeatedVertices(*vertices, line.Loop, verticesPath, problems);
            // Fewer than two vertices are already reported as too few, and a length of 0 would add
            // a second problem for the same cause.
            if (vertices->size() >= 2)
                CheckLength(*vertices, line.Loop, verticesPath, problems);
            line.Vertices = *vertices;
        }
    }

    if (const std::optional<QJsonArray> array = fields.Array("stations", TPresence::Optional))
        line.Stations = ReadStations(*array, fields.Path("stations"), vertexCount, problems);

    if (const std::optional<double> trains = fields.Number("trains", TPresence::Optional)) {
        // The range is tested before the cast, and the trunc comparison refuses fractions: 2.5 is
        // in range but is not a whole number.
        if (*trains >= 1 && *trains <= MaxTrains && std::trunc(*trains) == *trains)
            line.Trains = static_cast<int>(*trains);
        else
            problems.Add(TLineFileProblemKind::OutOfWholeRange, fields.Path("trains"), Range(*trains, 1, MaxTrains));
    }
    if (const std::optional<double> headway = fields.Number("headway", TPresence::Optional)) {
        if (*headway >= MinHeadway && *headway <= MaxSeconds)
            line.Headway = *headway;
        else
            problems.Add(TLineFileProblemKind::OutOfRange, fields.Path("headway"),
                         Range(*headway, MinHeadway, MaxSeconds));
    }
    if (const std::optional<double> speed = fields.Number("speed", TPresence::Optional)) {
        // Unlike dwell, which may be 0, speed must be above 0, so its problem has a kind of its
        // own with just the upper bound as a value.
        if (*speed > 0 && *speed <= MaxSpeed)
            line.Speed = *speed;
        else
            problems.Add(TLineFileProblemKind::OutOfPositiveRange, fields.Path("speed"),
                         {NumberText(*speed), NumberText(MaxSpeed)});
    }
    if (const std::optional<double> dwell = fields.Number("dwell", TPresence::Optional)) {
        if (*dwell >= 0 && *dwell <= MaxSeconds)
            line.Dwell = *dwell;
        else
            problems.Add(TLineFileProblemKind::OutOfRange, fields.Path("dwell"), Range(*dwell, 0, MaxSeconds));
    }
    line.Draw = fields.Boolean("draw").value_or(true);
    // The list must name every field read above. One left out would be read and also kept in Extra
    // as if it were unknown.
    line.Extra = UnknownFields(object, {"name", "code", "colour", "vertices", "loop", "stations", "trains",
                                        "headway", "speed", "dwell", "draw"});
    return line;
}

// Works in two passes: the first records the given codes and reports repeats, the second hands out
// free letters. The letters must wait until all the given codes are known. `paths` must run
// parallel to `lines`.
void AssignLineCodes(std::vector<TFileLine>& lines, const std::vector<std::string>& paths, TProblemList& problems)
{
    std::map<std::string, std::size_t> firstWith;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& code = lines[i].Code;
        if (code.empty())
            continue;
        // try_emplace leaves an existing entry alone, so a third line with the same code is also
        // reported against the first.
        const auto [first, isFirst] = firstWith.try_emplace(code, i);
        if (!isFirst)
            problems.Add(TLineFileProblemKind::RepeatedCode, FieldPath(paths[i], "code"), {code, paths[first->second]});
    }
    char next = 'A';
    for (TFileLine& line : lines) {
        // `next` is shared by all lines and moves on after a letter is given, so no letter is
        // given twice. For the codes "", "B", "" the lines get A, B and C. A given code uses up
        // one letter at most, so up to 26 lines never run out; beyond that a code may stay empty.
        for (; line.Code.empty() && next <= 'Z'; ++next)
            if (!firstWith.contains(std::string(1, next)))
                line.Code = std::string(1, next);
    }
}

}  // namespace Mivel
