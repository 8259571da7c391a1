/*
 * Reads the tables of a GTFS feed into a TFeed, whose rows refer to one another by position
 * through indexes from id to row. ReadFeedBase takes agencies, routes, calendars and trips in that
 * order, because the later tables look up ids the earlier ones left behind. ReadStops fills the
 * stops on its own and links them to their parents after the last row. A bad value is told in
 * TFeedProblems and reading goes on; a refused route, trip or stop whose id is known stays in its
 * index as NoRow, so that rows naming it are not blamed too. FindNeededFiles tells which files are
 * lacking without reading their rows.
 */
#include "gtfs/FeedReader.h"

#include "gtfs/FeedTable.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>

namespace Mivel {

namespace {

// The upper bound for a number that has no limit of its own beyond what an int holds.
constexpr int MaxWhole = std::numeric_limits<int>::max();

// Adds `id` to `index` as the next row, or tells it a duplicate of the row
// `lines` records for it.
bool AddId(TIdIndex& index, std::vector<long>& lines, std::string_view id, TFeedTable& table, const TColumn& column)
{
    // The new row's position is the count of rows accepted so far, so the third accepted id gets
    // 2. A caller that keeps its rows in a vector must push exactly one after a true result, and
    // none after false, or the positions in the index drift from the rows.
    const auto [entry, added] = index.try_emplace(std::string(id), static_cast<int>(lines.size()));
    // A row refused before with this id, told already, gives way to this one.
    if (!added && entry->second == NoRow)
        entry->second = static_cast<int>(lines.size());
    else if (!added) {
        table.Problem(TFeedProblemKind::DuplicateId,
                      {column.Name, std::string(id), std::to_string(lines[static_cast<std::size_t>(entry->second)])});
        return false;
    }
    // Grows in step with the positions handed out, so that lines[position] is the file line a
    // later duplicate is told against.
    lines.push_back(table.Line());
    return true;
}

// The agencies' ids, which routes name.
std::set<std::string, std::less<>> ReadAgency(TFeedSource& source, TFeed& feed, TFeedProblems& problems)
{
    TFeedTable table(source, "agency.txt", TNeed::Required, problems);
    // Without agency_id the feed may still be read: a route's agency is checked only when the
    // route names one.
    const TColumn id = table.Column("agency_id", TNeed::Optional);
    const TColumn name = table.Column("agency_name", TNeed::Required);
    std::set<std::string, std::less<>> ids;
    // The first row is taken apart from the loop below because it alone gives AgencyName; its id
    // has to be added here, since the loop starts at the second row.
    const bool any = table.Next();
    if (any) {
        feed.AgencyName = table.Text(name);
        ids.emplace(table.Text(id));
    }
    if (table.Readable() && feed.AgencyName.empty())
        AddOnce(feed.Warnings, {TImportNoteKind::NoAgencyName, {}, {}, table.Name(), any ? table.Line() : 0});
    // The rest is read for its format alone.
    while (table.Next())
        ids.emplace(table.Text(id));
    return ids;
}

// Six hex digits, with or without a leading '#', in either case; anything else gives nullopt.
// "#00ff10" loses its '#' and becomes 0x00ff10, which is 65296.
std::optional<std::uint32_t> ParseColour(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6)
        return std::nullopt;
    std::uint32_t colour = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // Each digit shifts the earlier ones up by four bits; six digits fill 24 bits, so the
        // value cannot overflow.
        colour = colour * 16 + static_cast<std::uint32_t>(digit);
    }
    return colour;
}

// Fills Routes and RouteIndex. The result tells ReadTrips whether a route id it cannot find is the
// trip's mistake or just follows from a routes.txt that could not be read.
bool ReadRoutes(TFeedSource& source, TFeed& feed, const std::set<std::string, std::less<>>& agencies,
                TFeedProblems& problems)
{
    TFeedTable table(source, "routes.txt", TNeed::Required, problems);
    const TColumn id = table.Column("route_id", TNeed::Required);
    const TColumn type = table.Column("route_type", TNeed::Required);
    const TColumn shortName = table.Column("route_short_name", TNeed::Optional);
    const TColumn longName = table.Column("route_long_name", TNeed::Optional);
    const TColumn colour = table.Column("route_color", TNeed::Optional);
    const TColumn textColour = table.Column("route_text_color", TNeed::Optional);
    const TColumn agency = table.Column("agency_id", TNeed::Optional);
    std::vector<long> lines;
    while (table.Next()) {
        // Neither is used, and both are let be; but they are the feed's mistakes.
        if (const std::string_view text = table.Text(textColour); !text.empty() && !ParseColour(text))
            AddOnce(feed.Warnings, {TImportNoteKind::BadTextColour, {}, {textColour.Name, std::string(text)},
                                    table.Name(), table.Line()});
        if (const std::string_view text = table.Text(agency); !text.empty() && !agencies.contains(text))
            AddOnce(feed.Warnings,
                    {TImportNoteKind::UnknownAgency, {}, {std::string(text)}, table.Name(), table.Line()});
        const std::optional<std::string_view> routeId = table.Value(id, TNeed::Required);
        const std::optional<int> routeType = table.Number(type, TNeed::Required, 0, MaxWhole);
        TFeedRoute route;
        if (const std::string_view text = table.Text(colour); !text.empty()) {
            route.Colour = ParseColour(text);
            if (!route.Colour)
                table.Problem(TFeedProblemKind::BadColour, {colour.Name, std::string(text)});
        }
        // A colour that is absent is fine, one that is present but unreadable refuses the row. The
        // id is still noted, as NoRow, so that its trips are dropped quietly; try_emplace leaves
        // an earlier good row of the same id in place.
        if (routeId && (!routeType || (!route.Colour && !table.Text(colour).empty()))) {
            feed.RouteIndex.try_emplace(std::string(*routeId), NoRow);
            continue;
        }
        if (!routeId || !AddId(feed.RouteIndex, lines, *routeId, table, id))
            continue;
        route.Id = *routeId;
        route.Type = *routeType;
        route.ShortName = table.Text(shortName);
        route.LongName = table.Text(longName);
        feed.Routes.push_back(std::move(route));
    }
    return table.Readable();
}

// Stretches the feed's span of days to take in the day: 10 to 20 with 25 becomes 10 to 25.
// FirstDay past LastDay means the span is still empty, and the first day then replaces FirstDay.
// That test needs the old LastDay, so FirstDay has to be set first.
void Widen(TFeed& feed, int day)
{
    feed.FirstDay = feed.FirstDay > feed.LastDay ? day : std::min(feed.FirstDay, day);
    feed.LastDay = std::max(feed.LastDay, day);
}

// The service of `id`, made when it is new.
TFeedService& Service(TFeed& feed, std::string_view id)
{
    const auto [entry, added] = feed.ServiceIndex.try_emplace(std::string(id), static_cast<int>(feed.Services.size()));
    if (added)
        feed.Services.emplace_back();
    return feed.Services[static_cast<std::size_t>(entry->second)];
}

// Gives whether calendar.txt exists, not whether its rows were good: ReadFeedBase uses it to tell
// a feed without a calendar and to name the file a trip's service is missing from.
bool ReadCalendar(TFeedSource& source, TFeed& feed, TFeedProblems& problems)
{
    TFeedTable table(source, "calendar.txt", TNeed::Optional, problems);
    const TColumn id = table.Column("service_id", TNeed::Required);
    static constexpr std::array<const char*, 7> DayNames = {"monday", "tuesday", "wednesday", "thursday",
                                                           "friday", "saturday", "sunday"};
    std::array<TColumn, 7> days{};
    for (std::size_t day = 0; day < days.size(); ++day)
        days[day] = table.Column(DayNames[day], TNeed::Required);
    const TColumn start = table.Column("start_date", TNeed::Required);
    const TColumn end = table.Column("end_date", TNeed::Required);
    std::vector<long> lines;
    // Duplicates are sought in an index of this file's own. ServiceIndex would not do, as it is
    // shared with calendar_dates.txt, where one service may rightly have many rows.
    TIdIndex seen;
    while (table.Next()) {
        const std::optional<std::string_view> serviceId = table.Value(id, TNeed::Required);
        std::uint8_t weekdays = 0;
        bool good = true;
        // Bit 0 is Monday and bit 6 Sunday, so a service running Monday to Friday gives 31. The
        // loop goes on after a bad value, so that the other days of the row are checked too.
        for (std::size_t day = 0; day < days.size(); ++day) {
            const std::string_view text = table.Text(days[day]);
            if (text == "1")
                weekdays |= static_cast<std::uint8_t>(1u << day);
            else if (text != "0") {
                table.Problem(TFeedProblemKind::BadChoice, {days[day].Name, std::string(text), "0, 1"});
                good = false;
            }
        }
        const std::optional<int> first = table.Date(start);
        const std::optional<int> last = table.Date(end);
        if (!serviceId || !AddId(seen, lines, *serviceId, table, id))
            continue;
        // The service is made before the row's values are judged. A service with a bad day or date
        // thus remains known, and its trips are not told as naming an unknown one.
        TFeedService& service = Service(feed, *serviceId);
        if (!good || !first || !last)
            continue;
        service.Weekdays = weekdays;
        service.Start = *first;
        service.End = *last;
        // A service that ends before it starts keeps its dates but leaves the feed's span alone;
        // it is a warning, not a problem.
        if (*first <= *last) {
            Widen(feed, *first);
            Widen(feed, *last);
        } else {
            AddOnce(feed.Warnings, {TImportNoteKind::ServiceEndsFirst, {},
                                    {std::string(*serviceId), std::string(table.Text(start)), std::string(table.Text(end))},
                                    table.Name(), table.Line()});
        }
    }
    return table.Exists();
}

// Adds single days to the services from calendar.txt, or makes services that have no weekly
// pattern. A removed day widens the span just as an added one does. The days are kept in file
// order until ReadFeedBase sorts them.
bool ReadCalendarDates(TFeedSource& source, TFeed& feed, TFeedProblems& problems)
{
    TFeedTable table(source, "calendar_dates.txt", TNeed::Optional, problems);
    const TColumn id = table.Column("service_id", TNeed::Required);
    const TColumn date = table.Column("date", TNeed::Required);
    const TColumn exception = table.Column("exception_type", TNeed::Required);
    while (table.Next()) {
        const std::optional<std::string_view> serviceId = table.Value(id, TNeed::Required);
        const std::optional<int> day = table.Date(date);
        const std::string_view kind = table.Text(exception);
        const bool known = kind == "1" || kind == "2";
        if (!known)
            table.Problem(TFeedProblemKind::BadChoice, {exception.Name, std::string(kind), "1, 2"});
        if (!serviceId)
            continue;
        // Made even if the date or the exception turns out bad, for the same reason as in
        // ReadCalendar: the trips' references to it still hold.
        TFeedService& service = Service(feed, *serviceId);
        if (!known || !day)
            continue;
        (kind == "1" ? service.Added : service.Removed).push_back(*day);
        Widen(feed, *day);
    }
    return table.Exists();
}

// Needs RouteIndex and ServiceIndex complete. A null calendarFile means that neither calendar file
// exists, which ReadFeedBase has told already, so trips are then refused without a problem each.
void ReadTrips(TFeedSource& source, TFeed& feed, bool routesRead, const char* calendarFile, TFeedProblems& problems)
{
    TFeedTable table(source, "trips.txt", TNeed::Required, problems);
    const TColumn route = table.Column("route_id", TNeed::Required);
    const TColumn service = table.Column("service_id", TNeed::Required);
    const TColumn id = table.Column("trip_id", TNeed::Required);
    const TColumn shape = table.Column("shape_id", TNeed::Optional);
    const TColumn shortName = table.Column("trip_short_name", TNeed::Optional);
    const TColumn headsign = table.Column("trip_headsign", TNeed::Optional);
    feed.TripsRead = table.Readable();
    std::vector<long> lines;
    while (table.Next()) {
        const std::optional<std::string_view> routeId = table.Value(route, TNeed::Required);
        const std::optional<std::string_view> serviceId = table.Value(service, TNeed::Required);
        const std::optional<std::string_view> tripId = table.Value(id, TNeed::Required);
        TFeedTrip trip;
        bool good = routeId && serviceId && tripId;
        if (routeId) {
            if (const auto found = feed.RouteIndex.find(*routeId); found != feed.RouteIndex.end()) {
                trip.Route = found->second;
                // A route refused in routes.txt was told there; its trips go without a further
                // word.
                good = good && trip.Route != NoRow;
            } else if (!routesRead) {
                good = false;  // routes.txt is missing or broken, which is told already
            } else {
                table.Problem(TFeedProblemKind::UnknownReference, {route.Name, std::string(*routeId), "routes.txt"});
                good = false;
            }
        }
        // The service is looked up only while the row is good, so a trip with an unknown route is
        // not told for its service as well.
        if (serviceId && good) {
            if (const auto found = feed.ServiceIndex.find(*serviceId); found != feed.ServiceIndex.end())
                trip.Service = found->second;
            else if (calendarFile) {
                table.Problem(TFeedProblemKind::UnknownReference, {service.Name, std::string(*serviceId), calendarFile});
                good = false;
            } else
                good = false;
        }
        if (tripId && !good) {
            feed.TripIndex.try_emplace(std::string(*tripId), NoRow);
            continue;
        }
        if (!good || !AddId(feed.TripIndex, lines, *tripId, table, id))
            continue;
        // Shapes are numbered by first use, and trips with the same shape_id share a number: "A",
        // "B", "A" give 0, 1, 0. A trip without one keeps the default Shape.
        if (const std::string_view shapeId = table.Text(shape); !shapeId.empty()) {
            const auto [entry, added] =
                feed.ShapeIndex.try_emplace(std::string(shapeId), static_cast<int>(feed.ShapeIds.size()));
            if (added)
                feed.ShapeIds.emplace_back(shapeId);
            trip.Shape = entry->second;
        }
        const std::string_view name = table.Text(shortName);
        trip.Name = name.empty() ? table.Text(headsign) : name;
        // Trips and TripIds must grow together, since one position from TripIndex serves for both.
        feed.Trips.push_back(std::move(trip));
        feed.TripIds.emplace_back(*tripId);
    }
}

// A parent_station still to be looked up: the child's position in Stops, the id as written, and
// the child's line for telling problems after the table has been read through.
struct TParentName {
    int Stop;
    std::string Id;
    long Line;
};

// A stop that is its own parent station, or whose parents lead back to it,
// leaves its station a guess: each such ring told once, at its first row.
void RefuseParentCycles(TFeed& feed, const std::vector<TParentName>& parents, const std::string& file,
                        TFeedProblems& problems)
{
    // New is not yet visited, OnPath belongs to the walk under way, Done to a finished one. Since
    // a stop is entered once, the whole search takes time linear in the stops, however long the
    // chains are.
    enum class TWalk : std::uint8_t { New, OnPath, Done };
    std::vector<TWalk> walk(feed.Stops.size(), TWalk::New);
    std::vector<long> lines(feed.Stops.size());
    for (const TParentName& parentName : parents)
        lines[static_cast<std::size_t>(parentName.Stop)] = parentName.Line;
    std::vector<int> path;
    for (std::size_t first = 0; first < feed.Stops.size(); ++first) {
        path.clear();
        int stop = static_cast<int>(first);
        // Climbs from parent to parent until there is none (a negative Parent) or a stop already
        // seen. Meeting a Done stop means that whatever lies above it was dealt with by an earlier
        // walk.
        while (stop >= 0 && walk[static_cast<std::size_t>(stop)] == TWalk::New) {
            walk[static_cast<std::size_t>(stop)] = TWalk::OnPath;
            path.push_back(stop);
            stop = feed.Stops[static_cast<std::size_t>(stop)].Parent;
        }
        // Only a stop of this same walk closes a ring. With parents 0 to 3, 3 to 1 and 1 to 3, the
        // path is 0, 3, 1 and the walk returns to 3: the ring is 3, 1, without the 0 that merely
        // leads in, and stop 1 is told as the earliest row. A stop that is its own parent makes a
        // ring of one.
        if (stop >= 0 && walk[static_cast<std::size_t>(stop)] == TWalk::OnPath) {
            const auto ring = std::find(path.begin(), path.end(), stop);
            const int told = *std::min_element(ring, path.end());
            const TFeedStop& stopTold = feed.Stops[static_cast<std::size_t>(told)];
            problems.Add(TFeedProblemKind::ParentCycle, file, lines[static_cast<std::size_t>(told)],
                         {stopTold.Id, feed.Stops[static_cast<std::size_t>(stopTold.Parent)].Id});
        }
        // Marked after the ring is told, so that a later walk running into it does not tell it
        // again.
        for (const int walked : path)
            walk[static_cast<std::size_t>(walked)] = TWalk::Done;
    }
}

// True only when the file is absent. One that is there but gives an error on opening does not
// count as lacking here.
bool Lacks(TFeedSource& source, const char* name)
{
    const TFeedFile file = source.Open(name);
    return !file.Bytes && file.Error.empty();
}

}  // namespace

// True when this call added no problem. The total is compared with the one at the start because
// the collection may already hold earlier problems.
bool FindNeededFiles(TFeedSource& source, bool timetable, TFeedProblems& problems)
{
    const std::size_t before = problems.Total();
    for (const char* name : {"agency.txt", "routes.txt"})
        if (Lacks(source, name))
            problems.Add(TFeedProblemKind::MissingFile, name);
    if (Lacks(source, "calendar.txt") && Lacks(source, "calendar_dates.txt"))
        problems.Add(TFeedProblemKind::NoCalendar);
    // Stops and stop times are needed for a timetable only, trips in either case.
    for (const char* name : {"trips.txt", "stops.txt", "stop_times.txt"})
        if ((timetable || std::string_view(name) == "trips.txt") && Lacks(source, name))
            problems.Add(TFeedProblemKind::MissingFile, name);
    return problems.Total() == before;
}

TFeed ReadFeedBase(TFeedSource& source, TFeedProblems& problems)
{
    TFeed feed;
    const std::set<std::string, std::less<>> agencies = ReadAgency(source, feed, problems);
    const bool routesRead = ReadRoutes(source, feed, agencies, problems);
    const bool calendar = ReadCalendar(source, feed, problems);
    const bool calendarDates = ReadCalendarDates(source, feed, problems);
    if (!calendar && !calendarDates)
        problems.Add(TFeedProblemKind::NoCalendar);
    // Both calendar files have been read by now, so no later row can upset the order.
    for (TFeedService& service : feed.Services) {
        std::sort(service.Added.begin(), service.Added.end());
        std::sort(service.Removed.begin(), service.Removed.end());
    }
    const char* calendarFile = calendar ? "calendar.txt" : calendarDates ? "calendar_dates.txt" : nullptr;
    ReadTrips(source, feed, routesRead, calendarFile, problems);
    return feed;
}

// Expects a feed with no stops yet: AddId counts positions from 0, and these must match the places
// in Stops.
void ReadStops(TFeedSource& source, TFeed& feed, TFeedProblems& problems)
{
    TFeedTable table(source, "stops.txt", TNeed::Required, problems);
    const TColumn id = table.Column("stop_id", TNeed::Required);
    const TColumn name = table.Column("stop_name", TNeed::Optional);
    const TColumn lat = table.Column("stop_lat", TNeed::Optional);
    const TColumn lon = table.Column("stop_lon", TNeed::Optional);
    const TColumn type = table.Column("location_type", TNeed::Optional);
    const TColumn parent = table.Column("parent_station", TNeed::Optional);
    feed.StopsRead = table.Readable();
    // Parents are found once every stop is known: a parent may come after
    // its children.
    std::vector<TParentName> parents;
    std::vector<long> lines;
    while (table.Next()) {
        const std::optional<std::string_view> stopId = table.Value(id, TNeed::Required);
        // A location_type that cannot be read counts as 0 in the next step, so a place is asked
        // for; the row is refused below in any event.
        const std::optional<int> locationType = table.Number(type, TNeed::Optional, 0, 4);
        // Generic nodes and boarding areas may have no place.
        const TNeed placeNeed = locationType.value_or(0) >= 3 ? TNeed::Optional : TNeed::Required;
        const std::optional<double> latitude = table.Coordinate(lat, placeNeed, -90, 90);
        const std::optional<double> longitude = table.Coordinate(lon, placeNeed, -180, 180);
        // The refused stop's id stays known as NoRow, so a child naming it as parent gets no
        // unknown reference, just a parent without a row.
        if (stopId && ((placeNeed == TNeed::Required && !(latitude && longitude)) || (!locationType && !table.Text(type).empty()))) {
            feed.StopIndex.try_emplace(std::string(*stopId), NoRow);
            continue;
        }
        if (!stopId || !AddId(feed.StopIndex, lines, *stopId, table, id))
            continue;
        TFeedStop stop;
        stop.Id = *stopId;
        stop.Name = table.Text(name);
        // Tells a stop truly at 0, 0 from one without a place, whose Lat and Lon are also set to
        // 0.
        stop.Placed = latitude && longitude;
        stop.Station = locationType == 1;
        stop.Lat = latitude.value_or(0);
        stop.Lon = longitude.value_or(0);
        // Must come before the push_back, while the size of Stops is still this stop's own
        // position.
        if (const std::string_view parentId = table.Text(parent); !parentId.empty())
            parents.push_back({static_cast<int>(feed.Stops.size()), std::string(parentId), table.Line()});
        feed.Stops.push_back(std::move(stop));
    }
    for (const TParentName& parentName : parents) {
        if (const auto found = feed.StopIndex.find(parentName.Id); found != feed.StopIndex.end())
            feed.Stops[static_cast<std::size_t>(parentName.Stop)].Parent = found->second;
        else
            problems.Add(TFeedProblemKind::UnknownReference, table.Name(), parentName.Line,
                         {parent.Name, parentName.Id, "stops.txt"});
    }
    // Rings can be found only now that the parents are positions instead of ids.
    RefuseParentCycles(feed, parents, table.Name(), problems);
}

}  // namespace Mivel
