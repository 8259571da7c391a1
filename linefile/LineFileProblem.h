#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Mivel {

// What can be wrong in a line file. Each kind says which of a problem's
// Values it fills, in order. Numbers are written as JSON would write them
// ("120", "0.005"); a JSON type is one of "null", "boolean", "number",
// "string", "array", "object", and an expected one may also be "point"
// ([x, y]) or "size" ([width, height]).
enum class TLineFileProblemKind {
    CannotRead,        // Values: the system's reason
    TooLarge,          // the file is over the size a line file may have; Values: the limit in bytes
    Empty,             // nothing but white space
    NotJson,           // a syntax error, or text that is not UTF-8, at Line, Column; Values: the parser's reason
    NotAnObject,       // the document is not a JSON object
    WrongVersion,      // Values: the version found, the version this reader reads
    Missing,           // a required field is missing; Values: the JSON type expected
    WrongType,         // Values: the JSON type expected, the JSON type found
    WrongLength,       // an array of the wrong length; Values: the length found, the length expected
    OutOfRange,        // Values: the value found, the smallest allowed, the largest allowed
    OutOfWholeRange,   // not a whole number in range; Values: the value found, the smallest, the largest allowed
    OutOfPositiveRange,// not above 0 or above the largest allowed; Values: the value found, the largest allowed
    TooFewVertices,    // Values: the count found, the least allowed
    RepeatedVertex,    // a vertex equal to the one before it on the path; Values: its index, that one's index
    TooShort,          // the path is shorter than a pixel; Values: its length
    OutsideMap,        // Values: x, y, the map's width, height
    NoSuchVertex,      // a station's vertex; Values: the index found, the line's vertex count
    RepeatedStation,   // a second station on one vertex; Values: the vertex, the first station's place
    RepeatedCode,      // Values: the code, the place of the line that has it first
    BadCode,           // not one to three letters A-Z, a-z; Values: the code found
    UnknownColour,     // Values: the colour found
    MapCannotRead,     // the picture is missing or cannot be opened; Values: its resolved path, the system's reason
    MapNotPicture,     // Values: the picture's resolved path, the reader's reason
    MapTooLarge,       // Values: the picture's resolved path, width, height, the largest side allowed
    MapAndSize,        // both "map" and "size" are given
    NeitherMapNorSize, // neither "map" nor "size" is given
    TooManyLines,      // Values: the count found, the most allowed
    NoLines,           // "lines" is empty
    BadTimetableCode,  // not one to four letters and digits, as version 2 allows; Values: the code found
    NotATime,          // not H:MM:SS or HH:MM:SS; Values: the text found
    HoursOutOfRange,   // Values: the time found, the most hours allowed
    MinutesOutOfRange, // Values: the time found
    SecondsOutOfRange, // Values: the time found
    TimeOutOfRange,    // a model's time beyond 0 to 47:59:59; Values: the seconds found
    BadDay,            // not YYYY-MM-DD or not a date that exists; Values: the text found
    HeadwayWithTrips,  // a line with trips also sets this field; Values: the field's name
    NoTrips,           // "trips" is empty
    TooManyTrips,      // Values: the count found, the most allowed
    TooFewStops,       // Values: the count found, the least allowed
    BadDir,            // neither 1 nor -1; Values: the dir found
    DirOnOpenLine,     // a dir other than 1 on an open line, where the stops set the way; Values: the dir found
    NoSuchStation,     // Values: the index found, the line's station count
    ArriveAfterDepart, // Values: the arrival, the departure
    ArriveBeforeLeaving,  // arrives before it leaves the stop before; Values: the arrival, that departure
    RepeatedStop,      // the stop before is at the same station; Values: the station's index
    TurnsBack,         // on an open line; Values: the station's index, the one's before it, the trip's way (1 or -1)
};

// One problem and where it is: a syntax error by Line and Column (from 1),
// a value by its field's path, such as "lines[0].vertices[3]"; a problem of
// the whole file has neither.
struct TLineFileProblem {
    TLineFileProblemKind Kind;
    std::string Field;
    int Line = 0;
    int Column = 0;
    std::vector<std::string> Values;
    int LineIndex = -1;  // the file's line it is in, from 0, when the check of a model tells
};

// A number as JSON would write it, as short as it reads back exactly:
// "120", "0.005", "1e+300".
std::string NumberText(double value);

// The path of an object's field, "lines[0]" + "trains" -> "lines[0].trains",
// and of an array's item, "lines" + 0 -> "lines[0]".
std::string FieldPath(const std::string& object, const char* key);
std::string ItemPath(const std::string& array, std::ptrdiff_t index);

// Where the problems of a document are collected.
class TProblemList {
public:
    void Add(TLineFileProblemKind kind, std::string field, std::vector<std::string> values = {});
    bool Empty() const { return Problems.empty(); }
    std::size_t Size() const { return Problems.size(); }
    std::vector<TLineFileProblem> Take() { return std::move(Problems); }

private:
    std::vector<TLineFileProblem> Problems;
};

}  // namespace Mivel
