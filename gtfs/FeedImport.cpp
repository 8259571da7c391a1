/*
 * Turns a feed's tables into a line file, or lists its routes with their trips on a day. An import
 * picks routes and a day, gathers that day's trips into plans, finds the stops of each line, lays
 * its path on the Mercator plane, then fits the paths to one map and simplifies them there. Plans,
 * world paths, station names, day trips and looks are parallel vectors, so a step that drops an
 * entry from one must drop it from the others. Problems gather in the result and stop the import
 * at the next check, though the table reads still go on to find more.
 */
#include "gtfs/FeedImport.h"

#include "gtfs/DayTrips.h"
#include "gtfs/FeedDate.h"
#include "gtfs/FeedReader.h"
#include "gtfs/FeedTime.h"
#include "gtfs/LineLooks.h"
#include "gtfs/LineTiming.h"
#include "gtfs/LinePlan.h"
#include "gtfs/MapPath.h"
#include "gtfs/Pattern.h"
#include "gtfs/RouteChoice.h"
#include "gtfs/RouteLines.h"
#include "gtfs/ServiceDays.h"
#include "gtfs/SharedStations.h"
#include "gtfs/ShapePath.h"
#include "gtfs/TimetableReader.h"
#include "gtfs/TypicalDay.h"
#include "line/ClockTime.h"
#include "line/LineFileLimits.h"
#include "line/LinePath.h"
#include "linefile/LineFileCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace Mivel {

namespace {

// Half a map pixel: closer than that, a path's bends are not seen.
constexpr double PathTolerance = 0.5;
// A shape farther than this from a stop of its trips is not that route's.
constexpr double FarShapeMetres = 1000;

std::string NumberText(double value)
{
    // The rounding keeps a fraction out of the text, so 1234.6 gives 1235. to_chars writes no
    // terminating null, which is why the string is built from the range that ends at result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, std::round(value));
    return std::string(text, result.ptr);
}

std::vector<bool> Every(std::size_t count)
{
    return std::vector<bool>(count, true);
}

// The day taken without --date: a typical one for a whole day's timetable;
// for a summary at one time, the busiest, as it always was.
std::optional<int> DefaultDay(const TFeed& feed, const std::vector<bool>& routes, const TImportOptions& options)
{
    return options.WholeDay ? TypicalDay(feed, routes, options.Today) : BusiestDay(feed, routes);
}

// The day whose trips --list counts.
std::optional<int> ListDay(const TFeed& feed, const std::vector<bool>& routes, const TImportOptions& options)
{
    // Unlike ChooseDay, this takes the date asked without looking whether trips run on it, so a
    // list may show a day on which the chosen routes have none.
    return options.Date ? options.Date : DefaultDay(feed, routes, options);
}

// The day asked, when the routes run on it, or the default.
std::optional<int> ChooseDay(const TFeed& feed, const std::vector<bool>& routes, const TImportOptions& options,
                             TFeedProblems& problems)
{
    if (options.Date) {
        // The trips are counted over the chosen routes alone. A date on which other routes run but
        // these do not is refused, and no other day is put in its place.
        if (TripsOn(feed, routes, *options.Date) > 0)
            return options.Date;
        const std::optional<int> busiest = BusiestDay(feed, routes);
        // The second value is the day to suggest. It is left empty when the routes run on no day,
        // and ProblemText picks a different sentence by that, so the place of the two values
        // matters.
        problems.Add(TFeedProblemKind::NoServiceOnDate, {}, 0,
                     {IsoDate(*options.Date), busiest ? IsoDate(*busiest) : ""});
        return std::nullopt;
    }
    const std::optional<int> day = DefaultDay(feed, routes, options);
    if (!day)
        problems.Add(TFeedProblemKind::NoService);
    return day;
}

TRouteList RouteListOn(const TFeed& feed, std::optional<int> day)
{
    TRouteList list;
    list.Day = day;
    // The counts start at zero and stay so without a day. A route with no trips is still listed,
    // with 0, and the list keeps the order of feed.Routes.
    std::vector<int> trips(feed.Routes.size());
    if (day)
        for (const TFeedTrip& trip : feed.Trips)
            if (RunsOn(feed.Services[static_cast<std::size_t>(trip.Service)], *day))
                ++trips[static_cast<std::size_t>(trip.Route)];
    for (std::size_t i = 0; i < feed.Routes.size(); ++i) {
        const TFeedRoute& route = feed.Routes[i];
        list.Routes.push_back({route.Id, route.ShortName, route.LongName, route.Type, trips[i]});
    }
    return list;
}

// The place of a stop, or of its parent station when it has none.
const TFeedStop* PlaceOf(const TFeed& feed, int stop)
{
    const TFeedStop& own = feed.Stops[static_cast<std::size_t>(stop)];
    if (own.Placed)
        return &own;
    // One step up is taken and no more: a parent without a place gives null, even if it has a
    // parent itself. The pointer leads into feed.Stops and holds as long as that vector is not
    // changed.
    if (own.Parent >= 0 && feed.Stops[static_cast<std::size_t>(own.Parent)].Placed)
        return &feed.Stops[static_cast<std::size_t>(own.Parent)];
    return nullptr;
}

// The shape most of the trips name; ties go to the first trip's.
int CommonShape(const TFeed& feed, const std::vector<int>& trips)
{
    std::map<int, int> counts;
    int best = -1;
    for (const int trip : trips) {
        const int shape = feed.Trips[static_cast<std::size_t>(trip)].Shape;
        if (shape < 0)
            continue;
        // The best shape changes only when another one passes its count, so the first to reach the
        // highest count stays. Trips naming shapes 4, 7, 7, 4 give 7: it reaches two at the third
        // trip, and 4 then only draws level. Trips without a shape are not counted, and -1 comes
        // back when none names one.
        const int count = ++counts[shape];
        if (best < 0 || count > counts[best])
            best = shape;
    }
    return best;
}

// Each chosen route that runs on the day, its trips that day; a rail route
// taken by default that does not run is left out, one asked for is told.
std::vector<TLinePlan> PlanLines(const TFeed& feed, const std::vector<bool>& chosen, int day, bool asked,
                                 std::vector<TImportNote>& notes, TFeedProblems& problems)
{
    std::vector<TLinePlan> plans;
    // Maps a route's index to its plan's, -1 for a route not chosen, so that one pass over the
    // trips fills every plan. With routes 2 and 5 chosen, planOf[2] is 0 and planOf[5] is 1. Plans
    // keep the order of the routes, and their trips the order of the feed.
    std::vector<int> planOf(feed.Routes.size(), -1);
    for (std::size_t i = 0; i < feed.Routes.size(); ++i) {
        if (!chosen[i])
            continue;
        planOf[i] = static_cast<int>(plans.size());
        plans.emplace_back().Route = static_cast<int>(i);
    }
    for (std::size_t trip = 0; trip < feed.Trips.size(); ++trip) {
        const TFeedTrip& row = feed.Trips[trip];
        const int plan = planOf[static_cast<std::size_t>(row.Route)];
        if (plan >= 0 && RunsOn(feed.Services[static_cast<std::size_t>(row.Service)], day))
            plans[static_cast<std::size_t>(plan)].Trips.push_back(static_cast<int>(trip));
    }
    std::vector<TLinePlan> running;
    for (TLinePlan& plan : plans) {
        const std::string& route = feed.Routes[static_cast<std::size_t>(plan.Route)].Id;
        // A route without trips is dropped from the plans either way. What differs is the weight:
        // for a route asked by name it is a problem, which refuses the import, and for a rail
        // route taken by default a note, with which the import goes on.
        if (!plan.Trips.empty())
            running.push_back(std::move(plan));
        else if (asked)
            problems.Add(TFeedProblemKind::NoTrips, {}, 0, {route, IsoDate(day)});
        else
            notes.push_back({TImportNoteKind::LeftOut, route, {IsoDate(day)}});
    }
    return running;
}

// Each line's pattern and its stops' places; the shapes it needs marked.
void FindPatterns(const TFeed& feed, const TTripTimes& times, std::vector<TLinePlan>& plans,
                  std::vector<bool>& shapesUsed, TFeedProblems& problems)
{
    for (TLinePlan& plan : plans) {
        const std::string& route = feed.Routes[static_cast<std::size_t>(plan.Route)].Id;
        std::optional<TPattern> pattern = ChoosePattern(plan.Trips, times);
        if (!pattern) {
            problems.Add(TFeedProblemKind::TooFewStops, {}, 0, {route});
            continue;
        }
        plan.Pattern = std::move(*pattern);
        for (const int stop : plan.Pattern.Stops) {
            const TFeedStop* place = PlaceOf(feed, stop);
            // Skipping a stop leaves StopPlaces shorter than Pattern.Stops, so their indices no
            // longer agree. The problem added here is what keeps such a plan from reaching
            // WorldPath. The loop goes on to tell of the route's other stops without a place.
            if (!place) {
                problems.Add(TFeedProblemKind::NoStopPlace, {}, 0, {route, feed.Stops[static_cast<std::size_t>(stop)].Id});
                continue;
            }
            plan.StopPlaces.push_back(Mercator(place->Lat, place->Lon));
        }
        // The shape is voted on by the pattern's own trips, not by all of the route's, as the path
        // must fit the stops taken from that pattern.
        plan.Shape = CommonShape(feed, plan.Pattern.Trips);
        if (plan.Shape >= 0)
            shapesUsed[static_cast<std::size_t>(plan.Shape)] = true;
    }
}

// Adds `note` unless the same is there already: a route of several lines
// is told of once.
void AddNew(std::vector<TImportNote>& notes, TImportNote note)
{
    // Two notes are the same when kind, route and values agree; file and line are not compared. A
    // route whose lines lack different shapes therefore still gets a note for each shape.
    for (const TImportNote& told : notes)
        if (told.Kind == note.Kind && told.Route == note.Route && told.Values == note.Values)
            return;
    notes.push_back(std::move(note));
}

// Each route's lines of the day, their stops' places; the shapes they need
// marked. The day lines' plans replace the routes' in `plans`.
std::vector<TDayLine> CoverRoutes(const TFeed& feed, const TTripTimes& times, std::vector<TLinePlan>& plans,
                                  std::vector<bool>& shapesUsed, TFeedProblems& problems)
{
    std::vector<TDayLine> lines;
    for (const TLinePlan& plan : plans) {
        const std::string& route = feed.Routes[static_cast<std::size_t>(plan.Route)].Id;
        // One route may give several lines. They are appended together, so lines of the same route
        // stay neighbours, which the naming by termini in ImportFeed relies on.
        std::vector<TDayLine> routeLines = RouteLines(feed, times, plan);
        if (routeLines.empty())
            problems.Add(TFeedProblemKind::TooFewStops, {}, 0, {route});
        for (TDayLine& line : routeLines) {
            for (const int stop : line.Plan.Pattern.Stops) {
                const TFeedStop* place = PlaceOf(feed, stop);
                if (!place) {
                    problems.Add(TFeedProblemKind::NoStopPlace, {}, 0,
                                 {route, feed.Stops[static_cast<std::size_t>(stop)].Id});
                    continue;
                }
                line.Plan.StopPlaces.push_back(Mercator(place->Lat, place->Lon));
            }
            if (line.Plan.Shape >= 0)
                shapesUsed[static_cast<std::size_t>(line.Plan.Shape)] = true;
            lines.push_back(std::move(line));
        }
    }
    // The old plans can go only now, since the loop above reads them. The new ones are copies, as
    // the lines keep their own plans for DayTrips, and plans[i] and lines[i] describe the same
    // line from here on.
    plans.clear();
    for (const TDayLine& line : lines)
        plans.push_back(line.Plan);
    return lines;
}

// How far along the path each station lies, in metres.
std::vector<double> StationDistances(const TWorldPath& path)
{
    // A running sum over all points, bends included, from which the stations' entries are then
    // picked. Points (0,0), (3,4) and (3,10) give 0, 5 and 11; with stations at points 0 and 2 the
    // distances are 0 and 11.
    std::vector<double> along(path.Points.size());
    for (std::size_t k = 1; k < path.Points.size(); ++k)
        along[k] = along[k - 1] + std::hypot(path.Points[k].X - path.Points[k - 1].X,
                                             path.Points[k].Y - path.Points[k - 1].Y);
    std::vector<double> distances;
    for (const std::size_t station : path.Stations)
        distances.push_back(along[station]);
    return distances;
}

TWorldPath WorldPath(const TFeed& feed, const TLinePlan& plan, const std::vector<std::vector<TShapePoint>>& shapes,
                     std::vector<TImportNote>& notes)
{
    const std::string& route = feed.Routes[static_cast<std::size_t>(plan.Route)].Id;
    // The checks run from cheapest to dearest, and each failure falls back to straight lines
    // between the stops with a note that says why. A poor shape thus costs the line its bends but
    // does not refuse the import.
    if (plan.Shape < 0) {
        AddNew(notes, {TImportNoteKind::NoShape, route, {}});
        return StraightPath(plan.StopPlaces);
    }
    const std::string& shapeId = feed.ShapeIds[static_cast<std::size_t>(plan.Shape)];
    const std::vector<TShapePoint>& points = shapes[static_cast<std::size_t>(plan.Shape)];
    if (points.size() < 2) {
        AddNew(notes, {TImportNoteKind::MissingShape, route, {shapeId}});
        return StraightPath(plan.StopPlaces);
    }
    std::vector<TWorldPoint> shape;
    shape.reserve(points.size());
    for (const TShapePoint& point : points)
        shape.push_back(Mercator(point.Lat, point.Lon));
    // The path has to run the way of the plan's stops, so a shape drawn the other way is turned
    // before ShapePath matches the stops to it.
    if (plan.ShapeReversed)
        std::reverse(shape.begin(), shape.end());
    TWorldPath path = ShapePath(plan.StopPlaces, std::move(shape));
    // The limit itself still passes: a shape exactly 1000 m away is kept, one farther is given up
    // whole, even if it is near the other stops.
    if (path.Farthest > FarShapeMetres) {
        AddNew(notes, {TImportNoteKind::FarShape, route, {shapeId, NumberText(path.Farthest)}});
        return StraightPath(plan.StopPlaces);
    }
    return path;
}

}  // namespace

TFeedBase ReadBase(TFeedSource& source)
{
    TFeedBase base;
    // Problems found in the tables are handed on with the feed instead of ending the read, so that
    // ImportFeed can add those of the larger files to them.
    base.Feed = ReadFeedBase(source, base.Problems);
    return base;
}

TFeedImport ImportFeed(TFeedSource& source, const TImportOptions& options)
{
    // Every file the import needs is looked for before any is read.
    TFeedImport refused;
    if (!FindNeededFiles(source, true, refused.Problems))
        return refused;
    return ImportFeed(source, ReadBase(source), options);
}

TFeedImport ImportFeed(TFeedSource& source, TFeedBase base, const TImportOptions& options)
{
    TFeedImport result;
    result.Problems = std::move(base.Problems);
    TFeedProblems& problems = result.Problems;
    TFeed feed = std::move(base.Feed);
    std::vector<TLinePlan> plans;
    // No trip is kept until the plans below mark theirs. When the base came with problems none
    // gets marked, and the reads further down then serve to find problems.
    std::vector<bool> keepTrips(feed.Trips.size());
    const std::size_t mostLines = options.WholeDay ? MaxTimetableLines : MaxLines;
    // Choosing routes and a day needs sound tables, so it is left out when the base already has
    // problems. A failed choice or a day without service returns at once, before the larger files
    // are read, while a route without trips on the day lets the reading go on.
    if (problems.Empty()) {
        const std::vector<bool> chosen = ChooseRoutes(feed, options.Routes, mostLines, problems);
        if (!problems.Empty()) {
            // The list --list would give with the same options.
            result.RouteList = RouteListOn(feed, ListDay(feed, Every(feed.Routes.size()), options));
            return result;
        }
        const std::optional<int> day = ChooseDay(feed, chosen, options, problems);
        if (!day)
            return result;
        result.Day = *day;
        plans = PlanLines(feed, chosen, *day, !options.Routes.empty(), result.Notes, problems);
        for (const TLinePlan& plan : plans)
            for (const int trip : plan.Trips)
                keepTrips[static_cast<std::size_t>(trip)] = true;
    }
    // Read and checked whole even when the feed is refused already, so that
    // every problem is told at once.
    ReadStops(source, feed, problems);
    // The stops are read before the stop times that refer to them. The times are set out for all
    // trips of the feed, not just those kept, so a trip's index serves here as it does in
    // feed.Trips.
    const TTripTimes times(ReadStopTimes(source, feed, keepTrips, problems), feed.Trips.size());
    const std::vector<std::vector<TFrequency>> frequencies = ReadFrequencies(source, feed, keepTrips, problems);
    std::vector<bool> shapesUsed(feed.ShapeIds.size());
    std::vector<TDayLine> dayLines;
    if (problems.Empty()) {
        if (options.WholeDay)
            dayLines = CoverRoutes(feed, times, plans, shapesUsed, problems);
        else
            FindPatterns(feed, times, plans, shapesUsed, problems);
    }
    // ChooseRoutes held the number of routes to this limit, but CoverRoutes may have made several
    // lines of one route, so the lines themselves are counted again. The shapes are still read
    // after this, to tell their problems in the same run.
    if (problems.Empty() && plans.size() > mostLines) {
        problems.Add(TFeedProblemKind::TooManyLines, {}, 0, {std::to_string(plans.size()), std::to_string(mostLines)});
        result.RouteList = RouteListOn(feed, result.Day);
    }
    const std::vector<std::vector<TShapePoint>> shapes = ReadShapes(source, feed, shapesUsed, problems);
    // The warnings from the feed's tables go in front of the notes PlanLines has left, and those
    // made from here on follow.
    result.Notes.insert(result.Notes.begin(), feed.Warnings.begin(), feed.Warnings.end());
    if (!problems.Empty())
        return result;
    if (plans.empty()) {
        problems.Add(TFeedProblemKind::NoService);
        return result;
    }

    std::vector<TWorldPath> worldPaths;
    for (const TLinePlan& plan : plans)
        worldPaths.push_back(WorldPath(feed, plan, shapes, result.Notes));
    // The names come from all plans and paths taken together, so every path must be laid before
    // this. The result has one list of names for each plan, in the order of its stations.
    std::vector<std::vector<std::string>> stationNames = ShareStations(feed, plans, worldPaths);
    std::vector<std::vector<TTrip>> dayTrips;
    if (options.WholeDay) {
        const TServiceWindow window{options.From, options.To};
        // Lines with no trip in the window are left off the map too.
        std::size_t kept = 0;
        // What each route's lines left out, told once a route.
        std::map<std::string, std::pair<int, int>> leftOut;
        for (std::size_t i = 0; i < plans.size(); ++i) {
            TDayTrips day = DayTrips(feed, times, frequencies, dayLines[i], StationDistances(worldPaths[i]), window);
            std::vector<TTrip>& trips = day.Trips;
            const std::string& route = feed.Routes[static_cast<std::size_t>(plans[i].Route)].Id;
            // Counted before the line can be dropped, so that trips left out of a line that
            // vanishes are told of too.
            leftOut[route].first += day.Untimed;
            leftOut[route].second += day.PastTheDay;
            if (trips.empty()) {
                // Without a window, a line with no trips means that none of them could be timed,
                // which is a problem, told once a route. With a window it may simply not run then,
                // and it is dropped without a word.
                if (!options.From && !options.To) {
                    bool told = false;
                    for (const TFeedProblem& problem : problems.Kept())
                        told = told || (problem.Kind == TFeedProblemKind::NoTimes && problem.Values.front() == route);
                    if (!told)
                        problems.Add(TFeedProblemKind::NoTimes, {}, 0, {route});
                }
                continue;
            }
            // When nothing has been dropped yet the line is already in its place, and the test
            // spares moving an element onto itself.
            if (kept != i) {
                plans[kept] = std::move(plans[i]);
                worldPaths[kept] = std::move(worldPaths[i]);
                stationNames[kept] = std::move(stationNames[i]);
            }
            dayTrips.push_back(std::move(trips));
            ++kept;
        }
        plans.resize(kept);
        worldPaths.resize(kept);
        stationNames.resize(kept);
        for (const auto& [route, counts] : leftOut) {
            if (counts.first > 0)
                result.Notes.push_back({TImportNoteKind::UntimedTrips, route, {std::to_string(counts.first)}});
            if (counts.second > 0)
                result.Notes.push_back({TImportNoteKind::LateTrips, route, {std::to_string(counts.second)}});
        }
        // Reached only with a window, since without one the first empty line has already added
        // NoTimes. An end not given is shown as the last minute a clock time can hold, and the
        // first five characters leave the seconds off.
        if (problems.Empty() && plans.empty()) {
            problems.Add(TFeedProblemKind::NoServiceInWindow, {}, 0,
                         {ClockTimeText(options.From.value_or(0)).substr(0, 5),
                          ClockTimeText(options.To.value_or(MaxClockHours * 3600 + 59 * 60)).substr(0, 5),
                          IsoDate(result.Day)});
        }
        if (!problems.Empty())
            return result;
    }
    // One fit is made over the points of all lines, so that they share a scale and meet where
    // their routes meet. It has to follow the dropping of lines, or an unseen one would still take
    // up room on the map.
    std::vector<TWorldPoint> everyPoint;
    for (const TWorldPath& path : worldPaths)
        everyPoint.insert(everyPoint.end(), path.Points.begin(), path.Points.end());
    const TMapFit fit(everyPoint, options.SharpWidth ? SharpMapWidth(everyPoint) : options.Width);
    result.MetresPerPixel = fit.MetresPerPixel();
    result.Fit = fit;

    std::vector<const TFeedRoute*> routes;
    for (const TLinePlan& plan : plans)
        routes.push_back(&feed.Routes[static_cast<std::size_t>(plan.Route)]);
    std::vector<TLineLooks> looks = options.WholeDay ? TimetableLooks(routes) : LineLooks(routes);
    // A route of several lines names each by its termini.
    for (std::size_t i = 0; options.WholeDay && i < plans.size(); ++i) {
        // The pointers lead into feed.Routes, so equal ones mean the same route, and looking at
        // both neighbours is enough as its lines stand together. For routes A, A, B the first two
        // lines get their termini added and the third does not. A route left with a single line
        // keeps its plain name.
        const bool branched = (i > 0 && routes[i - 1] == routes[i]) || (i + 1 < plans.size() && routes[i + 1] == routes[i]);
        if (branched)
            looks[i].Name += ": " + stationNames[i].front() + " – " + stationNames[i].back();
    }

    TLineFile file;
    file.Name = feed.AgencyName;
    file.MapWidth = fit.Width();
    file.MapHeight = fit.Height();
    if (options.WholeDay) {
        file.Version = TimetableVersion;
        file.Clock = options.At;
        file.Day = ParseServiceDay(IsoDate(result.Day));
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const TLinePlan& plan = plans[i];
        const std::string& route = routes[i]->Id;
        std::vector<TMapPoint> points;
        for (const TWorldPoint& point : worldPaths[i].Points)
            points.push_back(fit.ToMap(point));
        // Simplified after the fit, not before, because the tolerance is in pixels and what can be
        // seen depends on the map's scale.
        TMapPath path = SimplifiedPath(points, worldPaths[i].Stations, PathTolerance);
        if (options.WholeDay)
            path = RoundedPath(path);
        for (const std::size_t moved : path.Moved)
            result.Notes.push_back({TImportNoteKind::MovedStation, route,
                                    {feed.Stops[static_cast<std::size_t>(plan.Pattern.Stops[moved])].Id}});
        const double length = BuildLinePath(path.Vertices, false).Length;
        // Written with a negation so that a length that is not a number fails as well; a plain
        // less-than would let it through. Skipping a line shifts the indices of file.Lines against
        // plans, which does no harm, as the problem keeps the file from being given.
        if (!(length >= MinPathLength)) {
            problems.Add(TFeedProblemKind::TooShortPath, {}, 0, {route});
            continue;
        }
        TFileLine line;
        line.Name = looks[i].Name;
        line.Code = looks[i].Code;
        line.Colour = looks[i].Colour;
        line.Vertices = path.Vertices;
        for (std::size_t k = 0; k < path.Stations.size(); ++k)
            line.Stations.push_back({path.Stations[k], stationNames[i][k]});
        if (options.WholeDay) {
            line.Trips = std::move(dayTrips[i]);
        } else {
            // A version 1 line has no trips of its own. Its service around the time asked is
            // boiled down to trains, headway, speed and dwell, worked out from the path's length
            // in map pixels, so the map must be fitted first.
            const std::optional<TLineTiming> timing = TimeLine(plan.Pattern.Trips, times, frequencies, options.At);
            if (!timing) {
                problems.Add(TFeedProblemKind::NoTimes, {}, 0, {route});
                continue;
            }
            const TServiceFigures service = ServiceFigures(*timing, length, static_cast<int>(path.Stations.size()),
                                                           options.Faster, route, result.Notes);
            line.Trains = service.Trains;
            line.Headway = service.Headway;
            line.Speed = service.Speed;
            line.Dwell = service.Dwell;
        }
        file.Lines.push_back(std::move(line));
    }
    if (!problems.Empty())
        return result;
    // What the import made is checked as any line file is: a problem here is
    // the import's fault, and nothing is written.
    result.Faults = CheckLineFile(file);
    if (result.Faults.empty())
        result.File = std::move(file);
    return result;
}

TRouteList ListRoutes(TFeedSource& source, const TImportOptions& options, TFeedProblems& problems)
{
    if (!FindNeededFiles(source, false, problems))
        return {};
    const TFeed feed = ReadFeedBase(source, problems);
    // The check covers whatever the caller's list held before too, so problems should come in
    // empty, or the list comes back empty.
    if (!problems.Empty())
        return {};
    return ListRoutes(feed, options, problems);
}

TRouteList ListRoutes(const TFeed& feed, const TImportOptions& options, TFeedProblems& problems)
{
    // Kept apart from the caller's problems and then dropped: a choice that fails is no reason to
    // refuse a list, which is what one chooses from. The day is then taken over all routes.
    TFeedProblems choiceProblems;
    std::vector<bool> chosen =
        ChooseRoutes(feed, options.Routes, options.WholeDay ? MaxTimetableLines : MaxLines, choiceProblems);
    if (!choiceProblems.Empty())
        chosen = Every(feed.Routes.size());
    // Refused only when no route of the feed runs on the date, which is milder than ChooseDay,
    // where the chosen routes must run. The day suggested is still the busiest of the chosen ones.
    if (options.Date && TripsOn(feed, Every(feed.Routes.size()), *options.Date) == 0) {
        const std::optional<int> busiest = BusiestDay(feed, chosen);
        problems.Add(TFeedProblemKind::NoServiceOnDate, {}, 0,
                     {IsoDate(*options.Date), busiest ? IsoDate(*busiest) : ""});
        return {};
    }
    // The choice of routes affects just the day; the list itself holds all of the feed's routes.
    return RouteListOn(feed, ListDay(feed, chosen, options));
}

}  // namespace Mivel
