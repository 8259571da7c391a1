#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// A point of the map, in map pixels from its top-left corner.
struct TMapPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TMapPoint&, const TMapPoint&) = default;
};

// A field of a line file that Mivel does not know, kept so that a save
// writes it back: its name and its value as compact JSON text. A file's
// unknown fields are kept in the order of their names.
struct TExtraField {
    std::string Key;
    std::string Json;
    friend bool operator==(const TExtraField&, const TExtraField&) = default;
};

struct TStation {
    int Vertex = 0;  // index into the line's vertices
    std::string Name;
    std::vector<TExtraField> Extra{};  // the fields the reader did not know
    friend bool operator==(const TStation&, const TStation&) = default;
};

// A stop of a timetabled trip: the index of one of its line's stations (from
// 0), and when the train arrives and leaves, in seconds from 00:00:00 of the
// service day (past 24 hours for a trip that runs after midnight).
struct TTripStop {
    int Station = 0;
    std::int32_t Arrive = 0;
    std::int32_t Depart = 0;
    friend bool operator==(const TTripStop&, const TTripStop&) = default;
};

// One run of a train to its own times.
struct TTrip {
    std::vector<TTripStop> Stops;  // in travel order, two or more
    std::string Name;              // a train number or headsign; may be empty
    int Dir = 1;                   // round a loop: 1 in vertex order, -1 against it
    std::vector<TExtraField> Extra{};  // the fields the reader did not know
    friend bool operator==(const TTrip&, const TTrip&) = default;
};

// One line of a line file, as read and checked: every value is in range.
// A line with trips runs them and no headway service: its trains, headway,
// speed and dwell keep their defaults and mean nothing.
struct TFileLine {
    std::string Name;
    std::string Code;                 // one to three letters (four, and digits, from version 2), unique in the file
    std::uint32_t Colour = 0xff0000;  // 0xRRGGBB
    std::vector<TMapPoint> Vertices;  // two or more; three or more for a loop
    bool Loop = false;                // the path closes back to vertex 0
    std::vector<TStation> Stations;   // at most one per vertex
    int Trains = 19;
    double Headway = 0.9;  // seconds between launches
    double Speed = 100;    // map pixels per second
    double Dwell = 0;      // seconds at each station
    bool Draw = true;      // draw the line on the map at load
    std::vector<TExtraField> Extra{};  // the fields the reader did not know
    std::vector<TTrip> Trips{};        // none for a headway line
    friend bool operator==(const TFileLine&, const TFileLine&) = default;
};

// A date, for the service day a timetable runs on.
struct TServiceDay {
    int Year = 0;
    int Month = 0;  // 1 to 12
    int Day = 0;    // 1 to the month's length
    friend bool operator==(const TServiceDay&, const TServiceDay&) = default;
};

// A whole line file: the lines over a map, either a picture or a plain
// background of the given size.
struct TLineFile {
    std::string Name;
    std::string MapPath;  // the picture's path as resolved; empty for a plain background
    int MapWidth = 0;
    int MapHeight = 0;
    std::vector<TFileLine> Lines;
    std::vector<TExtraField> Extra{};  // the fields the reader did not know
    int Version = 1;                   // the format's version it was read in, and is saved in
    std::int32_t Clock = 0;            // the time of day at tick 0, seconds from 00:00:00
    std::optional<TServiceDay> Day{};  // the service day, when the file names one
    friend bool operator==(const TLineFile&, const TLineFile&) = default;
};

}  // namespace Mivel
