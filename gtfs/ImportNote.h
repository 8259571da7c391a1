#pragma once

#include <string>
#include <vector>

namespace Mivel {

// What the import did of its own accord, told to the user while the import
// still succeeds. Each kind says which Values it fills; Route is the
// route_id of the route concerned.
enum class TImportNoteKind {
    NoShape,        // the pattern's trips name no shape: the stops are joined by straight lines
    MissingShape,   // Values: the shape_id, which shapes.txt lacks or holds under two points
    FarShape,       // Values: the shape_id, the farthest stop's distance from it in metres
    Clamped,        // Values: the field, the value found, the bound written
    OneDeparture,   // fewer than two departures on the day: the headway is the longest allowed
    LeftOut,        // a route of a rail type that runs no trip on the day; Values: the day
    MovedStation,   // Values: the stop, which lay on the stop before it and was moved a little
};

struct TImportNote {
    TImportNoteKind Kind;
    std::string Route;
    std::vector<std::string> Values;
};

}  // namespace Mivel
