/*
 * Checks the timetable side of a line file and gathers what breaks the rules as problems, each
 * with a kind, the path of the field and the values concerned. CheckTimetables walks the whole
 * model: number of lines, clock, day, codes, then the trips of each line. CheckTripCount and
 * CheckTrip take one list or one trip, under a path the caller has built. No check stops the next;
 * they share one TProblemList and add to it in the order they run.
 */
#include "linefile/TimetableCheck.h"

#include "line/ClockTime.h"
#include "line/LineFileLimits.h"
#include "linefile/LineFileCheck.h"

#include <map>
#include <optional>

namespace Mivel {

namespace {

// The last second of the service day, counted from 0: with clock hours up to 47 this is 48 * 3600
// - 1 = 172799, or 47:59:59.
constexpr std::int32_t LastTime = ((MaxClockHours + 1) * 60 * 60) - 1;

std::string Item(const std::string& path, std::size_t index)
{
    return ItemPath(path, static_cast<std::ptrdiff_t>(index));
}

// Codes must differ between lines. An empty code is neither checked nor counted, so several lines
// may leave theirs empty.
void CheckCodes(const TLineFile& file, TProblemList& problems)
{
    std::map<std::string, std::size_t> firstWith;
    for (std::size_t i = 0; i < file.Lines.size(); ++i) {
        const std::string& code = file.Lines[i].Code;
        if (code.empty())
            continue;
        const std::string field = Item("lines", i) + ".code";
        CheckCode(code, file.Version, field, problems);
        // try_emplace keeps the index already stored, so a repeat names the first line with the
        // code: for A, B, A, A the lines at 2 and 3 both point to the one at 0.
        const auto [first, isFirst] = firstWith.try_emplace(code, i);
        if (!isFirst)
            problems.Add(TLineFileProblemKind::RepeatedCode, field, {code, Item("lines", first->second)});
    }
}

// Stations along the trip's way: never twice in a row, and on an open line
// always further the way the trip's first two stops set. On a loop the next
// stop is then always less than a lap ahead.
void CheckStopPlaces(const TFileLine& line, const TLinePath& path, const TTrip& trip, const std::string& stopsPath,
                     TProblemList& problems)
{
    const int stationCount = static_cast<int>(line.Stations.size());
    // A station's distance along the path, when it and its vertex exist.
    const auto at = [&](int station) -> std::optional<double> {
        if (station < 0 || station >= stationCount)
            return std::nullopt;
        const int vertex = line.Stations[static_cast<std::size_t>(station)].Vertex;
        if (vertex < 0 || static_cast<std::size_t>(vertex) >= path.At.size())
            return std::nullopt;
        return path.At[static_cast<std::size_t>(vertex)];
    };
    // 1 when the distances rise, -1 when they fall, 0 until two neighbouring stops can be
    // compared. A turn does not change it, so later stops are still judged by the first way:
    // distances 0, 500, 300, 200 give steps 1, -1, -1, and the last two stops are both reported.
    int way = 0;
    for (std::size_t k = 0; k < trip.Stops.size(); ++k) {
        const int station = trip.Stops[k].Station;
        if (station < 0 || station >= stationCount) {
            problems.Add(TLineFileProblemKind::NoSuchStation, Item(stopsPath, k),
                         {std::to_string(station), std::to_string(stationCount)});
            continue;
        }
        if (k == 0)
            continue;
        const int before = trip.Stops[k - 1].Station;
        if (station == before) {
            problems.Add(TLineFileProblemKind::RepeatedStop, Item(stopsPath, k), {std::to_string(station)});
            continue;
        }
        const std::optional<double> here = at(station);
        const std::optional<double> there = at(before);
        if (line.Loop || !here || !there)
            continue;
        const int step = *here > *there ? 1 : -1;
        if (way == 0)
            way = step;
        else if (step != way)
            problems.Add(TLineFileProblemKind::TurnsBack, Item(stopsPath, k),
                         {std::to_string(station), std::to_string(before), std::to_string(way)});
    }
}

// A line with trips runs no headway service, so it may not set one up.
void CheckNoHeadway(const TFileLine& line, const std::string& path, TProblemList& problems)
{
    const TFileLine defaults;
    const std::pair<const char*, bool> fields[] = {{"trains", line.Trains != defaults.Trains},
                                                   {"headway", line.Headway != defaults.Headway},
                                                   {"speed", line.Speed != defaults.Speed},
                                                   {"dwell", line.Dwell != defaults.Dwell}};
    for (const auto& [name, set] : fields)
        if (set)
            problems.Add(TLineFileProblemKind::HeadwayWithTrips, path + "." + name, {name});
}

// A stop may arrive and depart at the same second, and may be reached at the very second the one
// before was left: only a step back in time is a problem.
void CheckStopTimes(const TTrip& trip, const std::string& path, TProblemList& problems)
{
    for (std::size_t k = 0; k < trip.Stops.size(); ++k) {
        const TTripStop& stop = trip.Stops[k];
        if (!InServiceDay(stop.Arrive) || !InServiceDay(stop.Depart)) {
            // Each bad time is reported by itself, as a plain number of seconds. The order checks
            // are then skipped, so ClockTimeText is given only times of the service day.
            for (const std::int32_t time : {stop.Arrive, stop.Depart})
                if (!InServiceDay(time))
                    problems.Add(TLineFileProblemKind::TimeOutOfRange, Item(path, k), {std::to_string(time)});
            continue;
        }
        if (stop.Arrive > stop.Depart)
            problems.Add(TLineFileProblemKind::ArriveAfterDepart, Item(path, k),
                         {ClockTimeText(stop.Arrive), ClockTimeText(stop.Depart)});
        // The departure before may be out of range, which was reported at its own stop; it is
        // compared only when usable.
        if (k > 0 && InServiceDay(trip.Stops[k - 1].Depart) && stop.Arrive < trip.Stops[k - 1].Depart)
            problems.Add(TLineFileProblemKind::ArriveBeforeLeaving, Item(path, k),
                         {ClockTimeText(stop.Arrive), ClockTimeText(trip.Stops[k - 1].Depart)});
    }
}

void CheckLineTrips(const TFileLine& line, const std::string& linePath, TProblemList& problems)
{
    // A line without trips is no problem here, so NoTrips can come only from a direct call of
    // CheckTripCount.
    if (line.Trips.empty())
        return;
    CheckNoHeadway(line, linePath, problems);
    const std::string tripsPath = linePath + ".trips";
    CheckTripCount(line.Trips.size(), tripsPath, problems);
    // Built once, because all trips of the line are measured along the same path.
    const TLinePath path = BuildLinePath(line.Vertices, line.Loop);
    for (std::size_t j = 0; j < line.Trips.size(); ++j)
        CheckTrip(line, path, line.Trips[j], Item(tripsPath, j), problems);
}

}  // namespace

bool InServiceDay(std::int32_t seconds)
{
    return seconds >= 0 && seconds <= LastTime;
}

void CheckTripCount(std::size_t count, const std::string& tripsPath, TProblemList& problems)
{
    if (count == 0)
        problems.Add(TLineFileProblemKind::NoTrips, tripsPath);
    if (count > MaxTrips)
        problems.Add(TLineFileProblemKind::TooManyTrips, tripsPath, {std::to_string(count), std::to_string(MaxTrips)});
}

// Dir 1 is accepted on any line, -1 on a loop only. A value that is neither gives BadDir alone,
// not DirOnOpenLine as well.
void CheckTrip(const TFileLine& line, const TLinePath& path, const TTrip& trip, const std::string& tripPath,
               TProblemList& problems)
{
    const std::string stopsPath = tripPath + ".stops";
    if (trip.Stops.size() < LeastTripStops)
        problems.Add(TLineFileProblemKind::TooFewStops, stopsPath,
                     {std::to_string(trip.Stops.size()), std::to_string(LeastTripStops)});
    if (trip.Dir != 1 && trip.Dir != -1)
        problems.Add(TLineFileProblemKind::BadDir, tripPath + ".dir", {std::to_string(trip.Dir)});
    else if (trip.Dir != 1 && !line.Loop)
        problems.Add(TLineFileProblemKind::DirOnOpenLine, tripPath + ".dir", {std::to_string(trip.Dir)});
    CheckStopPlaces(line, path, trip, stopsPath, problems);
    CheckStopTimes(trip, stopsPath, problems);
}

std::vector<TLineFileProblem> CheckTimetables(const TLineFile& file)
{
    TProblemList problems;
    const std::size_t most = MaxLinesIn(file.Version);
    if (file.Lines.size() > most)
        problems.Add(TLineFileProblemKind::TooManyLines, "lines",
                     {std::to_string(file.Lines.size()), std::to_string(most)});
    if (!InServiceDay(file.Clock))
        problems.Add(TLineFileProblemKind::TimeOutOfRange, "clock", {std::to_string(file.Clock)});
    // A day is good when its text form reads back as a day, so what makes a day valid is decided
    // in ParseServiceDay alone.
    if (file.Day && !ParseServiceDay(ServiceDayText(*file.Day)))
        problems.Add(TLineFileProblemKind::BadDay, "day", {ServiceDayText(*file.Day)});
    CheckCodes(file, problems);
    for (std::size_t i = 0; i < file.Lines.size(); ++i)
        CheckLineTrips(file.Lines[i], Item("lines", i), problems);
    return problems.Take();
}

}  // namespace Mivel
