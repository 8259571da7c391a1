/*
 * Edits a line file by value: an edit tests its indices, changes a copy and passes it through
 * IfAcceptable, so the caller's file stays as it was and a refused edit gives nothing. Two chains
 * of indices have to stay in step: a station names its vertex by index, and a trip's stop names
 * its station by index. Edits that insert or remove a vertex therefore renumber stations, and
 * those that insert or remove a station renumber stops. Lines with too few vertices pass the
 * check, so RemoveVertex and SetLoop test the count themselves.
 */
#include "edit/FileEdits.h"

#include "line/LineCodes.h"
#include "line/LineFileLimits.h"
#include "linefile/LineFileCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Mivel {

namespace {

// Colours told apart on most maps, for the lines added one after another;
// the first is the format's own red.
constexpr std::array<std::uint32_t, 8> LineColours{0xff0000, 0x0072ce, 0x00a651, 0xf7a600,
                                                   0x8e4fb5, 0x00a4a7, 0xe56db1, 0x7a5230};

bool ValidLine(const TLineFile& file, int line)
{
    return line >= 0 && line < static_cast<int>(file.Lines.size());
}

bool ValidVertex(const TLineFile& file, int line, int vertex)
{
    // ValidLine comes first, as it guards the indexing of Lines that follows.
    return ValidLine(file, line) && vertex >= 0
        && vertex < static_cast<int>(file.Lines[static_cast<std::size_t>(line)].Vertices.size());
}

std::optional<TLineFile> IfAcceptable(TLineFile file)
{
    if (!Acceptable(file))
        return std::nullopt;
    return file;
}

// Does no range check: callers test the index with ValidLine or ValidVertex first.
TFileLine& LineOf(TLineFile& file, int line)
{
    return file.Lines[static_cast<std::size_t>(line)];
}

// Takes the station at `index` out of the line's list and out of its trips:
// its stops go, and with them each trip left with fewer than two stops; the
// later stations' stops follow them down the list.
void RemoveStationAt(TFileLine& line, std::size_t index)
{
    const int removed = static_cast<int>(index);
    line.Stations.erase(line.Stations.begin() + removed);
    for (TTrip& trip : line.Trips) {
        // The removed station's stops go before the rest are renumbered; the other way round, a
        // stop at the next station would take the removed number and be erased too. With station 2
        // removed, stops at 0, 2 and 3 become 0 and 2.
        std::erase_if(trip.Stops, [removed](const TTripStop& stop) { return stop.Station == removed; });
        for (TTripStop& stop : trip.Stops)
            if (stop.Station > removed)
                --stop.Station;
    }
    std::erase_if(line.Trips, [](const TTrip& trip) { return trip.Stops.size() < LeastTripStops; });
}

// Gives the index that trip stops use, not the vertex; the first match counts.
std::optional<std::size_t> StationIndexOn(const TFileLine& line, int vertex)
{
    const auto found = std::find_if(line.Stations.begin(), line.Stations.end(),
                                    [vertex](const TStation& station) { return station.Vertex == vertex; });
    if (found == line.Stations.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - line.Stations.begin());
}

}  // namespace

bool Acceptable(const TLineFile& file)
{
    // No problems at all also passes, as all_of holds for an empty list.
    const std::vector<TLineFileProblem> problems = CheckLineFile(file);
    return std::all_of(problems.begin(), problems.end(), [](const TLineFileProblem& problem) {
        return problem.Kind == TLineFileProblemKind::TooFewVertices;
    });
}

std::vector<TUnfinishedLine> UnfinishedLines(const TLineFile& file)
{
    std::vector<TUnfinishedLine> unfinished;
    for (const TLineFileProblem& problem : CheckLineFile(file))
        if (problem.Kind == TLineFileProblemKind::TooFewVertices) {
            const TFileLine& line = file.Lines[static_cast<std::size_t>(problem.LineIndex)];
            unfinished.push_back({problem.LineIndex, static_cast<int>(line.Vertices.size()),
                                  static_cast<int>(LeastVertices(line.Loop))});
        }
    return unfinished;
}

TLineFile NewLineFile(const std::string& name, const std::string& lineName, const std::string& mapPath,
                      int mapWidth, int mapHeight)
{
    TLineFile file;
    file.Name = name;
    file.MapPath = mapPath;
    file.MapWidth = mapWidth;
    file.MapHeight = mapHeight;
    // The result is taken without a test, so the names, path and size passed in must make a file
    // that Acceptable takes.
    return *AddLine(file, lineName);
}

std::optional<TLineFile> InsertVertex(const TLineFile& file, int line, int at, TMapPoint point)
{
    // `at` equal to the vertex count is allowed and appends.
    if (!ValidLine(file, line) || at < 0 || at > static_cast<int>(file.Lines[static_cast<std::size_t>(line)].Vertices.size()))
        return std::nullopt;
    TLineFile changed = file;
    TFileLine& edited = LineOf(changed, line);
    edited.Vertices.insert(edited.Vertices.begin() + at, point);
    // Inserting at 2 leaves a station on vertex 0 alone and moves one on vertex 3 to 4. The
    // stations keep their places in the list, so trips need no change.
    for (TStation& station : edited.Stations)
        if (station.Vertex >= at)
            ++station.Vertex;
    return IfAcceptable(std::move(changed));
}

std::optional<TLineFile> MoveVertex(const TLineFile& file, int line, int vertex, TMapPoint point)
{
    if (!ValidVertex(file, line, vertex))
        return std::nullopt;
    TLineFile changed = file;
    // The vertex keeps its index, so its station moves with it.
    LineOf(changed, line).Vertices[static_cast<std::size_t>(vertex)] = point;
    return IfAcceptable(std::move(changed));
}

std::optional<TLineFile> RemoveVertex(const TLineFile& file, int line, int vertex)
{
    if (!ValidVertex(file, line, vertex))
        return std::nullopt;
    const TFileLine& before = file.Lines[static_cast<std::size_t>(line)];
    // Refuses only the step from enough vertices to too few: a loop that needs three and has three
    // keeps them, while one still at two may lose another. ValidVertex has ruled out an empty
    // line, so the subtraction cannot wrap.
    if (before.Vertices.size() >= LeastVertices(before.Loop) && before.Vertices.size() - 1 < LeastVertices(before.Loop))
        return std::nullopt;
    TLineFile changed = file;
    TFileLine& edited = LineOf(changed, line);
    edited.Vertices.erase(edited.Vertices.begin() + vertex);
    // Looked up before the renumbering below, while stations still carry their old vertex numbers;
    // afterwards the station of the next vertex would answer to this one.
    if (const std::optional<std::size_t> station = StationIndexOn(edited, vertex))
        RemoveStationAt(edited, *station);
    for (TStation& station : edited.Stations)
        if (station.Vertex > vertex)
            --station.Vertex;
    return IfAcceptable(std::move(changed));
}

// The pointer leads into the line's own Stations, so it holds only until that list changes or
// goes.
const TStation* StationOn(const TFileLine& line, int vertex)
{
    const auto found = std::find_if(line.Stations.begin(), line.Stations.end(),
                                    [vertex](const TStation& station) { return station.Vertex == vertex; });
    return found == line.Stations.end() ? nullptr : &*found;
}

std::optional<TLineFile> NameStation(const TLineFile& file, int line, int vertex, const std::string& name)
{
    if (!ValidVertex(file, line, vertex))
        return std::nullopt;
    TLineFile changed = file;
    std::vector<TStation>& stations = LineOf(changed, line).Stations;
    const auto found = std::find_if(stations.begin(), stations.end(),
                                    [vertex](const TStation& station) { return station.Vertex == vertex; });
    if (found != stations.end()) {
        // A rename leaves the station's index alone, so no stop has to change.
        found->Name = name;
    } else {
        // In the order of their vertices, where the file had them in it.
        const auto next = std::find_if(stations.begin(), stations.end(),
                                       [vertex](const TStation& station) { return station.Vertex > vertex; });
        // Taken before the insertion, which makes `next` invalid. With stations on vertices 0, 4
        // and 7, naming vertex 5 gives index 2, and stops at station 2 move to 3.
        const int added = static_cast<int>(next - stations.begin());
        stations.insert(next, TStation{vertex, name, {}});
        // The trips stop at the same stations as before.
        for (TTrip& trip : LineOf(changed, line).Trips)
            for (TTripStop& stop : trip.Stops)
                if (stop.Station >= added)
                    ++stop.Station;
    }
    return IfAcceptable(std::move(changed));
}

std::optional<TLineFile> RemoveStation(const TLineFile& file, int line, int vertex)
{
    // Finding the station here is what lets StationIndexOn be dereferenced below without a test.
    // The vertex itself stays on the line.
    if (!ValidLine(file, line) || !StationOn(file.Lines[static_cast<std::size_t>(line)], vertex))
        return std::nullopt;
    TLineFile changed = file;
    TFileLine& edited = LineOf(changed, line);
    RemoveStationAt(edited, *StationIndexOn(edited, vertex));
    return IfAcceptable(std::move(changed));
}

std::optional<TLineFile> SetLoop(const TLineFile& file, int line, bool loop)
{
    if (!ValidLine(file, line))
        return std::nullopt;
    TLineFile changed = file;
    TFileLine& edited = LineOf(changed, line);
    // IfAcceptable would let a loop with too few vertices through as unfinished, so it is refused
    // here. Opening a loop needs no such test.
    if (loop && edited.Vertices.size() < LeastVertices(true))
        return std::nullopt;
    edited.Loop = loop;
    return IfAcceptable(std::move(changed));
}

// The new line has no vertices, which Acceptable allows; UnfinishedLines then reports it until it
// has enough.
std::optional<TLineFile> AddLine(const TLineFile& file, const std::string& name)
{
    if (file.Lines.size() >= MaxLinesIn(file.Version))
        return std::nullopt;
    TFileLine line;
    line.Name = name;
    // A to Z, then AA, AB ... where a version-2 file has used them all.
    for (std::size_t n = 0; line.Code.empty(); ++n) {
        // With A and C taken, A is passed over and B is used, so a gap left by a removed line is
        // filled first.
        std::string code = DefaultLineCode(n);
        if (std::none_of(file.Lines.begin(), file.Lines.end(), [&code](const TFileLine& other) { return other.Code == code; }))
            line.Code = std::move(code);
    }
    const auto used = [&file](std::uint32_t colour) {
        return std::any_of(file.Lines.begin(), file.Lines.end(),
                           [colour](const TFileLine& other) { return other.Colour == colour; });
    };
    const auto free = std::find_if_not(LineColours.begin(), LineColours.end(), used);
    // Once the whole palette is in use colours repeat by line count: with ten lines in the file,
    // 10 % 8 picks index 2, the third colour.
    line.Colour = free != LineColours.end() ? *free : LineColours[file.Lines.size() % LineColours.size()];
    TLineFile changed = file;
    changed.Lines.push_back(std::move(line));
    return IfAcceptable(std::move(changed));
}

std::optional<TLineFile> RemoveLine(const TLineFile& file, int line)
{
    if (!ValidLine(file, line))
        return std::nullopt;
    TLineFile changed = file;
    // The lines after it move down by one, so a line index the caller holds may then mean another
    // line.
    changed.Lines.erase(changed.Lines.begin() + line);
    return IfAcceptable(std::move(changed));
}

std::optional<TLineFile> SetLine(const TLineFile& file, int line, const TFileLine& fields)
{
    if (!ValidLine(file, line))
        return std::nullopt;
    TLineFile changed = file;
    // Replaces the line whole and renumbers nothing: the stations and trips in `fields` must
    // already match its own vertices and stations.
    LineOf(changed, line) = fields;
    return IfAcceptable(std::move(changed));
}

}  // namespace Mivel
