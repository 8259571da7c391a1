#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Mivel {

// What the import did of its own accord, or a mistake of the feed it let
// be, told to the user while the import still succeeds. Each kind says
// which Values it fills; Route is the route_id of the route concerned, or
// File and Line (none: the whole file) the row of the feed.
enum class TImportNoteKind {
    NoShape,        // the pattern's trips name no shape: the stops are joined by straight lines
    MissingShape,   // Values: the shape_id, which shapes.txt lacks or holds under two points
    FarShape,       // Values: the shape_id, the farthest stop's distance from it in metres
    Clamped,        // Values: the field, the value found, the bound written
    OneDeparture,   // fewer than two departures on the day: the headway is the longest allowed
    LeftOut,        // a route of a rail type that runs no trip on the day; Values: the day
    MovedStation,   // Values: the stop, which lay on the stop before it and was moved a little
    UntimedTrips,   // Values: how many of the route's trips have no time at an end, or times that run back
    LateTrips,      // Values: how many of the route's trips run past the last time a timetable holds
    // Mistakes in the feed, each told once, at its first row:
    NoAgencyName,       // agency.txt's first row names no agency, or it has no row
    ServiceEndsFirst,   // calendar.txt; Values: the service_id, its start_date, its end_date
    BadTextColour,      // Values: the column, the text
    UnknownAgency,      // routes.txt; Values: the agency_id
    StopTimeAtStation,  // stop_times.txt; Values: the stop_id, of a location_type 1
};

struct TImportNote {
    TImportNoteKind Kind;
    std::string Route;
    std::vector<std::string> Values;
    std::string File;
    long Line = 0;
};

// Adds `note` unless one of its kind is there already: a mistake repeated
// on every row of a file is told once.
inline void AddOnce(std::vector<TImportNote>& notes, TImportNote note)
{
    for (const TImportNote& told : notes)
        if (told.Kind == note.Kind)
            return;
    notes.push_back(std::move(note));
}

}  // namespace Mivel
