#pragma once

#include "gtfs/ImportNote.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Mivel {

// A time missing from a stop time: a stop that is not a timepoint.
inline constexpr int NoTime = -1;

struct TFeedRoute {
    std::string Id;
    std::string ShortName;
    std::string LongName;
    int Type = 0;
    std::optional<std::uint32_t> Colour;  // 0xRRGGBB
};

// The days a service runs: the weekdays of its span in calendar.txt, bit 0
// for Monday, with the days calendar_dates.txt adds and removes.
struct TFeedService {
    std::uint8_t Weekdays = 0;
    int Start = 0;
    int End = -1;  // before Start: no span
    std::vector<int> Added;
    std::vector<int> Removed;
};

struct TFeedTrip {
    int Route = 0;
    int Service = 0;
    int Shape = -1;  // into TFeed::ShapeIds; -1 for none
    std::string Name;  // its trip_short_name, else its trip_headsign
};

struct TFeedStop {
    std::string Id;
    std::string Name;
    double Lat = 0;
    double Lon = 0;
    bool Placed = false;  // has a latitude and longitude
    bool Station = false;  // location_type 1, where no train stops
    int Parent = -1;
};

struct TStopTime {
    int Trip = 0;
    int Sequence = 0;
    int Stop = 0;
    int Arrival = NoTime;
    int Departure = NoTime;
    int Line = 0;  // in stop_times.txt
};

struct TFrequency {
    int Start = 0;
    int End = 0;
    int Headway = 0;
    bool ExactTimes = false;  // exact_times 1: a timetable written short, not a headway kept
};

struct TShapePoint {
    int Sequence = 0;
    double Lat = 0;
    double Lon = 0;
};

// Ids by their text, looked up by a view of it. A row refused for a
// problem keeps its id, as NoRow, so that rows naming it are not refused
// again for naming an id that does not exist.
inline constexpr int NoRow = -1;
struct TIdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
};
using TIdIndex = std::unordered_map<std::string, int, TIdHash, std::equal_to<>>;

// What the import keeps of a feed: each table as compact rows, ids as
// indices. Stop times, frequencies and shapes are kept only for the trips
// and shapes the import uses.
struct TFeed {
    std::string AgencyName;
    std::vector<TFeedRoute> Routes;
    std::vector<TFeedService> Services;
    std::vector<TFeedTrip> Trips;
    std::vector<std::string> TripIds;
    std::vector<std::string> ShapeIds;
    std::vector<TFeedStop> Stops;
    TIdIndex RouteIndex;
    TIdIndex ServiceIndex;
    TIdIndex TripIndex;
    TIdIndex ShapeIndex;
    TIdIndex StopIndex;
    // Whether trips.txt and stops.txt could be read, so that an id missing
    // from them is one the feed lacks.
    bool TripsRead = false;
    bool StopsRead = false;
    // The span of calendar.txt and calendar_dates.txt; FirstDay > LastDay
    // when they hold no day.
    int FirstDay = 1;
    int LastDay = 0;
    // The mistakes of the feed that the import lets be, to be told.
    std::vector<TImportNote> Warnings;
};

}  // namespace Mivel
