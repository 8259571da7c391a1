#pragma once

#include "gtfs/ByteSource.h"
#include "gtfs/FeedProblem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mivel {

// Reads a feed's file as RFC 4180 CSV in UTF-8, row by row, never holding
// more than a row: a byte-order mark, CRLF or LF (or a lone CR), a last row
// with or without its line break, quoted fields holding commas, quotes and
// line breaks. Columns are found by their header's names, in any order;
// empty names at the header's end, and empty fields past the header's
// columns, are let be. Blank lines are passed over. Every row that breaks
// the format is told as a problem and not given.
class TCsvReader {
public:
    // Far beyond any row of a feed: a quote left open stops here, not at the
    // end of a file of gigabytes.
    static constexpr std::size_t MaxRowBytes = std::size_t{1} << 20;

    // Reads the header; a file without one is told as a problem.
    TCsvReader(TByteSource& source, std::string file, TFeedProblems& problems);

    bool HasHeader() const { return Columns > 0; }
    std::optional<std::size_t> Column(std::string_view name) const;

    // The next row; false at the end of the file, or at a problem past which
    // it cannot be read.
    bool Next();
    // A field of the row, unquoted; empty past the row's end.
    std::string_view Field(std::size_t column) const;
    // The line the row starts on; the header is line 1.
    long Line() const { return RowLine; }
    const std::string& File() const { return FileName; }
    TFeedProblems& Problems() { return ProblemList; }

private:
    enum class TRecord { Good, Broken, End };

    TRecord ReadRecord();
    bool Fill();
    // At least `count` bytes ahead in the buffer, or as many as are left.
    void Ensure(std::size_t count);
    void ReadFailed();
    void EndField() { Ends.push_back(Record.size()); }
    void Problem(TFeedProblemKind kind, std::vector<std::string> values = {});

    TByteSource& Source;
    std::string FileName;
    TFeedProblems& ProblemList;
    std::vector<char> Buffer;
    std::size_t Pos = 0;
    std::size_t End = 0;
    bool Finished = false;  // the source is read to its end, or failed

    std::string Record;             // the row's fields, one after the other
    std::vector<std::size_t> Ends;  // where each field ends in Record
    std::vector<std::string> Header;
    std::size_t Columns = 0;        // the header's names, less empty ones at its end
    long NextLine = 1;
    long RowLine = 0;
};

// Whether `text` is UTF-8, without overlong forms or surrogates.
bool IsUtf8(std::string_view text);

}  // namespace Mivel
