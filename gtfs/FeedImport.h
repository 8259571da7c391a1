#pragma once

#include "gtfs/Feed.h"
#include "gtfs/FeedProblem.h"
#include "gtfs/FeedSource.h"
#include "gtfs/ImportNote.h"
#include "gtfs/MapProjection.h"
#include "line/LineFile.h"
#include "linefile/LineFileProblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mivel {

// What to take of a feed, and how.
struct TImportOptions {
    std::vector<std::string> Routes;  // route_id or route_short_name; none: every rail route
    std::optional<int> Date;          // the service day; none: the busiest
    int At = 8 * 3600;                // the time of day whose service is taken, in seconds
    int Width = 1600;                 // the map's, in pixels
    bool SharpWidth = false;          // Width chosen for a map that stays sharp zoomed in
    double Faster = 1;                // played this many times faster than real time
    bool WholeDay = false;            // every trip of the day at its own times (version 2); else a headway a line at At (version 1)
};

// A route as --list shows it.
struct TRouteRow {
    std::string Id;
    std::string ShortName;
    std::string LongName;
    int Type = 0;
    int Trips = 0;  // on the day
};

// The feed's routes, and the trips each runs on a day.
struct TRouteList {
    std::optional<int> Day;
    std::vector<TRouteRow> Routes;
};

// The outcome of an import: the line file, every value in range, over a
// map of its size (MapPath empty: the picture is drawn apart); or the
// problems, and nothing.
struct TFeedImport {
    std::optional<TLineFile> File;
    double MetresPerPixel = 0;  // on the ground, at the map's middle
    std::optional<TMapFit> Fit;  // how the world lands on the map
    int Day = 0;
    std::vector<TImportNote> Notes;
    TFeedProblems Problems;
    // What the line-file check found wrong in the file made, then not given:
    // a fault of the import, not of the feed.
    std::vector<TLineFileProblem> Faults;
    // When the routes cannot be chosen: the feed's routes, to choose from.
    std::optional<TRouteList> RouteList;
};

// A feed's small tables, with the problems found in them: what its routes
// are listed from, and what the import goes on from, so that a feed opened
// in the window is read once.
struct TFeedBase {
    TFeed Feed;
    TFeedProblems Problems;
};

// The files ReadBase reads, and those the import reads after them, for a
// watch to weigh its progress by.
inline const std::vector<std::string_view> BaseFiles{"agency.txt", "routes.txt", "calendar.txt",
                                                      "calendar_dates.txt", "trips.txt"};
inline const std::vector<std::string_view> TimetableFiles{"stops.txt", "stop_times.txt", "frequencies.txt",
                                                           "shapes.txt"};

TFeedBase ReadBase(TFeedSource& source);

// Reads the feed and makes a line of each route chosen.
TFeedImport ImportFeed(TFeedSource& source, const TImportOptions& options);
// The same, going on from the small tables read already.
TFeedImport ImportFeed(TFeedSource& source, TFeedBase base, const TImportOptions& options);

// The feed's routes with their trips on the day the options choose, or on
// the busiest day of them all when the options choose no routes.
TRouteList ListRoutes(TFeedSource& source, const TImportOptions& options, TFeedProblems& problems);
// The same of small tables read without a problem.
TRouteList ListRoutes(const TFeed& feed, const TImportOptions& options, TFeedProblems& problems);

}  // namespace Mivel
