#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Mivel {

// A map file the program must refuse with a clear message.
struct TBadMap {
    const char* Name;
    // Makes the file in `dir` and returns the path to load; empty when the
    // case cannot be set up here.
    std::function<std::string(const QString& dir)> Make;
    // Why it cannot be opened: the system's reason for this error number,
    // in the user's language as the program gives it ...
    int CannotOpenErrno;
    // ... or, with no error number, the program's own words; both absent:
    // the file opens but is not a valid bitmap.
    const char* CannotOpenReason;
};

// The message the refusal of `map`, made at `path`, gives. Built when asked,
// under the locale the tests run in.
std::string ExpectedMessage(const TBadMap& map, const std::string& path);

// Every way a map file can be unusable: missing, not a regular file,
// unreadable, cut short, another format, or too large to hold.
const std::vector<TBadMap>& BadMaps();

// A valid map file of an unusual kind.
struct TUnusualMap {
    const char* Name;
    int Width;
    int Height;  // negative: rows stored top first
    int Bits;    // 8 (grey palette), 24 or 32
};

// Writes `map` into `dir` and returns its path.
std::string WriteMap(const TUnusualMap& map, const QString& dir);

// The picture the file of `map` holds, in the format the loader gives.
QImage ExpectedImage(const TUnusualMap& map);

// Small and large, palette and true colour, rows in either order. All but
// the smallest carry the whole line, so that trains are drawn on them.
const std::vector<TUnusualMap>& UnusualMaps();

// Name the cases in test listings.
void PrintTo(const TBadMap& map, std::ostream* out);
void PrintTo(const TUnusualMap& map, std::ostream* out);

}  // namespace Mivel
