/*
 * Reads a feed's stop times, frequencies and shapes into lists that refer to trips, stops and
 * shapes by index. The feed's trips, stops and shape ids must be indexed beforehand, since rows
 * are matched against those indexes. Each reader takes all of a row's fields before it decides
 * whether to store the row, so rows of trips or shapes not marked in `keep` are checked too.
 * Problems go to `problems`, and reading carries on with the next row.
 */
#include "gtfs/TimetableReader.h"

#include "gtfs/FeedTable.h"
#include "gtfs/FeedTime.h"
#include "line/ClockTime.h"

#include <algorithm>
#include <limits>

namespace Mivel {

namespace {

constexpr int MaxWhole = std::numeric_limits<int>::max();

// The index `column` names in `index`, or nothing: the row told when the
// file `read` lacks it; not when the row of the id, or the file, was
// refused already.
std::optional<int> Reference(TFeedTable& table, const TColumn& column, const TIdIndex& index, bool read,
                             const char* file)
{
    // The view is copied into a string only when a problem has to carry it.
    const std::optional<std::string_view> id = table.Value(column, TNeed::Required);
    if (!id)
        return std::nullopt;
    const auto found = index.find(*id);
    if (found == index.end()) {
        // When the file itself was not read, an id's absence from the index says nothing against
        // this row.
        if (read)
            table.Problem(TFeedProblemKind::UnknownReference, {column.Name, std::string(*id), file});
        return std::nullopt;
    }
    if (found->second == NoRow)
        return std::nullopt;
    return found->second;
}

}  // namespace

// `keep` is indexed by trip. The result is one flat list in which a trip's rows stand together in
// stop_sequence order, so a trip can be handed on as a span of it.
std::vector<TStopTime> ReadStopTimes(TFeedSource& source, TFeed& feed, const std::vector<bool>& keep,
                                     TFeedProblems& problems)
{
    std::vector<TStopTime> stopTimes;
    TFeedTable table(source, "stop_times.txt", TNeed::Required, problems);
    const TColumn trip = table.Column("trip_id", TNeed::Required);
    const TColumn stop = table.Column("stop_id", TNeed::Required);
    const TColumn sequence = table.Column("stop_sequence", TNeed::Required);
    const TColumn arrival = table.Column("arrival_time", TNeed::Optional);
    const TColumn departure = table.Column("departure_time", TNeed::Optional);
    while (table.Next()) {
        const std::optional<int> tripIndex = Reference(table, trip, feed.TripIndex, feed.TripsRead, "trips.txt");
        const std::optional<int> stopIndex = Reference(table, stop, feed.StopIndex, feed.StopsRead, "stops.txt");
        // This is a warning, not a problem: the row can still be stored.
        if (stopIndex && feed.Stops[static_cast<std::size_t>(*stopIndex)].Station)
            AddOnce(feed.Warnings, {TImportNoteKind::StopTimeAtStation, {},
                                    {feed.Stops[static_cast<std::size_t>(*stopIndex)].Id}, table.Name(), table.Line()});
        const std::optional<int> order = table.Number(sequence, TNeed::Required, 0, MaxWhole);
        // A time can be absent in two ways. NoTime is an empty cell and is stored as such, to be
        // filled in from the stops around it; nothing at all drops the row below.
        const std::optional<int> arrives = table.Time(arrival);
        const std::optional<int> departs = table.Time(departure);
        // NoTime is no time of day, so the two are compared only when both are given. Equal times
        // pass: a stop without dwell is valid.
        if (arrives && departs && *arrives != NoTime && *departs != NoTime && *departs < *arrives)
            table.Problem(TFeedProblemKind::DepartureBeforeArrival, {ClockTimeText(*arrives), ClockTimeText(*departs)});
        // `keep` is tested last because it needs a trip index that was found.
        if (!tripIndex || !stopIndex || !order || !arrives || !departs
            || !keep[static_cast<std::size_t>(*tripIndex)])
            continue;
        stopTimes.push_back({*tripIndex, *order, *stopIndex, *arrives, *departs, static_cast<int>(table.Line())});
    }
    // The line number settles ties, which makes the order the same on each run although std::sort
    // is not stable, and puts the earlier of two repeated rows first.
    std::sort(stopTimes.begin(), stopTimes.end(), [](const TStopTime& a, const TStopTime& b) {
        return a.Trip != b.Trip ? a.Trip < b.Trip : a.Sequence != b.Sequence ? a.Sequence < b.Sequence : a.Line < b.Line;
    });
    for (std::size_t i = 1; i < stopTimes.size(); ++i) {
        const TStopTime& before = stopTimes[i - 1];
        const TStopTime& time = stopTimes[i];
        if (time.Trip == before.Trip && time.Sequence == before.Sequence)
            problems.Add(TFeedProblemKind::RepeatedSequence, table.Name(), time.Line,
                         {feed.TripIds[static_cast<std::size_t>(time.Trip)], std::to_string(time.Sequence),
                          std::to_string(before.Line)});
    }
    return stopTimes;
}

// `keep` and the result are both indexed by trip, and a trip without stored rows has an empty
// list.
std::vector<std::vector<TFrequency>> ReadFrequencies(TFeedSource& source, const TFeed& feed,
                                                     const std::vector<bool>& keep, TFeedProblems& problems)
{
    std::vector<std::vector<TFrequency>> frequencies(feed.Trips.size());
    TFeedTable table(source, "frequencies.txt", TNeed::Optional, problems);
    const TColumn trip = table.Column("trip_id", TNeed::Required);
    const TColumn start = table.Column("start_time", TNeed::Required);
    const TColumn end = table.Column("end_time", TNeed::Required);
    const TColumn headway = table.Column("headway_secs", TNeed::Required);
    const TColumn exact = table.Column("exact_times", TNeed::Optional);
    while (table.Next()) {
        const std::optional<int> tripIndex = Reference(table, trip, feed.TripIndex, feed.TripsRead, "trips.txt");
        std::optional<int> from = table.Time(start);
        std::optional<int> to = table.Time(end);
        for (std::optional<int>* time : {&from, &to}) {
            // Both times are required here, but Time lets an empty cell through as NoTime, so it
            // is told and then treated as absent. A time that is already nothing does not equal
            // NoTime and is not told again.
            if (*time == NoTime) {
                table.Problem(TFeedProblemKind::MissingValue, {time == &from ? start.Name : end.Name});
                time->reset();
            }
        }
        // At least 1, so that stepping by the headway moves forward.
        const std::optional<int> seconds = table.Number(headway, TNeed::Required, 1, MaxWhole);
        // Empty is 0; anything but 0 or 1 is told, and the row not kept.
        const std::optional<int> exactTimes = table.Number(exact, TNeed::Optional, 0, 1);
        // Number gives nothing both for an empty cell and for a refused value; the cell's text
        // tells them apart.
        const bool exactRead = exactTimes || table.Text(exact).empty();
        // An end equal to the start is told as well: 06:00 to 06:00 leaves no span to run in. This
        // is checked before `keep`, so it is told for trips that are not kept too.
        if (from && to && *to <= *from)
            table.Problem(TFeedProblemKind::EndBeforeStart, {ClockTimeText(*from), ClockTimeText(*to)});
        else if (tripIndex && from && to && seconds && exactRead && keep[static_cast<std::size_t>(*tripIndex)])
            frequencies[static_cast<std::size_t>(*tripIndex)].push_back({*from, *to, *seconds, exactTimes == 1});
    }
    return frequencies;
}

// `keep` and the result are indexed by shape, in the order of feed.ShapeIds. A shape that is not
// kept, or has no valid row, has an empty list.
std::vector<std::vector<TShapePoint>> ReadShapes(TFeedSource& source, const TFeed& feed,
                                                 const std::vector<bool>& keep, TFeedProblems& problems)
{
    std::vector<std::vector<TShapePoint>> shapes(feed.ShapeIds.size());
    TFeedTable table(source, "shapes.txt", TNeed::Optional, problems);
    const TColumn id = table.Column("shape_id", TNeed::Required);
    const TColumn lat = table.Column("shape_pt_lat", TNeed::Required);
    const TColumn lon = table.Column("shape_pt_lon", TNeed::Required);
    const TColumn sequence = table.Column("shape_pt_sequence", TNeed::Required);
    while (table.Next()) {
        const std::optional<std::string_view> shapeId = table.Value(id, TNeed::Required);
        const std::optional<double> latitude = table.Coordinate(lat, TNeed::Required, -90, 90);
        const std::optional<double> longitude = table.Coordinate(lon, TNeed::Required, -180, 180);
        const std::optional<int> order = table.Number(sequence, TNeed::Required, 0, MaxWhole);
        // One bad field drops this point alone; the shape keeps its others.
        if (!shapeId || !latitude || !longitude || !order)
            continue;
        // Shapes no trip names are read for their format alone.
        const auto found = feed.ShapeIndex.find(*shapeId);
        if (found != feed.ShapeIndex.end() && keep[static_cast<std::size_t>(found->second)])
            shapes[static_cast<std::size_t>(found->second)].push_back({*order, *latitude, *longitude});
    }
    // The file may list a shape's points in any order. Repeated sequence numbers are not told
    // here, unlike those of stop times, and the stable sort leaves such points in file order:
    // sequences 1, 3, 2, 2 become 1, 2, 2, 3 with the two 2s as they were read.
    for (std::vector<TShapePoint>& points : shapes)
        std::stable_sort(points.begin(), points.end(),
                         [](const TShapePoint& a, const TShapePoint& b) { return a.Sequence < b.Sequence; });
    return shapes;
}

}  // namespace Mivel
