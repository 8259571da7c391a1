#pragma once

#include <cstdint>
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

// One line of a line file, as read and checked: every value is in range.
struct TFileLine {
    std::string Name;
    std::string Code;                 // one to three letters, unique in the file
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
    friend bool operator==(const TFileLine&, const TFileLine&) = default;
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
    friend bool operator==(const TLineFile&, const TLineFile&) = default;
};

}  // namespace Mivel
