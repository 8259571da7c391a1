#pragma once

#include "LineFile.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

// What can be wrong in a line file. Each kind says which of a problem's
// Values it fills, in order.
enum class TLineFileProblemKind {
    CannotRead,        // Values: the system's reason
    TooLarge,          // the file is over the size a line file may have; Values: the limit in bytes
    NotJson,           // a syntax error at Line, Column; Values: the parser's reason
    NotAnObject,       // the document is not a JSON object
    WrongVersion,      // Values: the version found
    Missing,           // a required field is missing
    WrongType,         // Values: the type expected ("a string", "a number", ...), the type found
    OutOfRange,        // Values: the value found, the smallest allowed, the largest allowed
    TooFewVertices,    // Values: the count found, the least allowed
    RepeatedVertex,    // two consecutive vertices equal; Values: the index of the first of them
    OutsideMap,        // Values: x, y, the map's width, height
    NoSuchVertex,      // a station's vertex; Values: the index found, the line's vertex count
    RepeatedStation,   // a second station on one vertex; Values: the vertex, the first station's place
    RepeatedCode,      // Values: the code, the place of the line that has it first
    BadCode,           // not one to three letters A-Z, a-z; Values: the code found
    UnknownColour,     // Values: the colour found
    MapMissing,        // Values: the picture's resolved path, the system's reason
    MapNotPicture,     // Values: the picture's resolved path, the reader's reason
    MapTooLarge,       // Values: the picture's resolved path, width, height, the largest side allowed
    MapAndSize,        // both "map" and "size" are given
    NeitherMapNorSize, // neither "map" nor "size" is given
    TooManyLines,      // Values: the count found, the most allowed
    NoLines,           // "lines" is empty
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
};

// The outcome of reading a line file: a complete, checked file and its map
// picture (the picture as loaded, or a plain background of the file's size;
// the lines are not drawn on it), or every problem found and no file.
struct TLineFileLoad {
    std::optional<TLineFile> File;
    QImage Map;
    std::vector<TLineFileProblem> Problems;
};

// Reads and checks a line file. Never throws on a bad file, never hangs on
// a FIFO, and refuses before allocating what an oversized file or picture
// would need.
TLineFileLoad ReadLineFile(const std::string& path);
