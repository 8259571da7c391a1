#pragma once

#include "line/LineFile.h"

#include <string>
#include <vector>

namespace Mivel {

// What can be wrong with a file's timetables and what version 2 allows
// beside them. Each kind says which of a problem's Values it fills, in
// order; times are written "HH:MM:SS".
enum class TTimetableProblemKind {
    TooManyLines,         // Values: the count found, the most the file's version allows
    BadCode,              // not a code the file's version allows; Values: the code found
    RepeatedCode,         // Values: the code, the place of the line that has it first
    TimeOutOfRange,       // the clock or a stop's time beyond 0 to 47:59:59; Values: the seconds found
    BadDay,               // not a date that exists; Values: the date as "YYYY-MM-DD"
    HeadwayWithTrips,     // a line with trips also sets this field; Values: the field's name
    TooManyTrips,         // Values: the count found, the most allowed
    TooFewStops,          // Values: the count found, the least allowed
    BadDir,               // neither 1 nor -1; Values: the dir found
    DirOnOpenLine,        // a dir other than 1 on an open line, where the stops set the way; Values: the dir found
    NoSuchStation,        // Values: the index found, the line's station count
    ArriveAfterDepart,    // Values: the arrival, the departure
    ArriveBeforeLeaving,  // arrives before it leaves the stop before; Values: the arrival, that departure
    RepeatedStop,         // the stop before is at the same station; Values: the station's index
    TurnsBack,            // on an open line; Values: the station's index, the station's before it, the way the trip runs (1 or -1)
};

// One problem and the path of the field at fault, as "lines[0].trips[3].stops[2]".
struct TTimetableProblem {
    TTimetableProblemKind Kind;
    std::string Field;
    std::vector<std::string> Values;
    friend bool operator==(const TTimetableProblem&, const TTimetableProblem&) = default;
};

// Every problem, in file order, of the rules version 2 adds: how many lines
// and which codes the file's version allows, the clock and day, and each
// line's trips. A line's code may still be empty, to be given by default.
// The model cannot tell a field left out from one given its default, so
// HeadwayWithTrips is found here for a value other than the default; a
// reader, which knows what the file holds, refuses the field itself.
std::vector<TTimetableProblem> CheckTimetables(const TLineFile& file);

}  // namespace Mivel
