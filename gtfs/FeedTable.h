#pragma once

#include "gtfs/CsvReader.h"
#include "gtfs/FeedSource.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Mivel {

enum class TNeed { Required, Optional };

// A column of a feed's file: where it is, when the header has it.
struct TColumn {
    const char* Name;
    std::optional<std::size_t> Index;
};

// One file of a feed read row by row, its fields read by column, each
// value that is wrong told as a problem at its row.
class TFeedTable {
public:
    TFeedTable(TFeedSource& source, std::string name, TNeed need, TFeedProblems& problems);

    bool Exists() const { return Reader != nullptr; }
    // Whether its rows can be read: it has a header with every column required.
    bool Readable() const { return Usable; }
    // A column of the header; a required one that is missing is told, and
    // leaves the file unread.
    TColumn Column(const char* name, TNeed need);
    bool Next();
    long Line() const { return Reader->Line(); }
    const std::string& Name() const { return FileName; }
    void Problem(TFeedProblemKind kind, std::vector<std::string> values = {});

    // The field, spaces around it let be; empty without the column.
    std::string_view Text(const TColumn& column) const;
    // The field, or nothing when it is empty (told when required).
    std::optional<std::string_view> Value(const TColumn& column, TNeed need);
    // A whole number from `least` to `most`; nothing when it is empty (told
    // when required) or wrong (told).
    std::optional<int> Number(const TColumn& column, TNeed need, int least, int most);
    // A number from `least` to `most`.
    std::optional<double> Coordinate(const TColumn& column, TNeed need, double least, double most);
    // A time of day, or NoTime when it is empty; nothing when it is wrong.
    std::optional<int> Time(const TColumn& column);
    // A date; nothing when it is empty or wrong.
    std::optional<int> Date(const TColumn& column);

private:
    TFeedFile File;
    std::string FileName;
    TFeedProblems& Problems;
    std::unique_ptr<TCsvReader> Reader;
    bool Usable = false;
};

}  // namespace Mivel
