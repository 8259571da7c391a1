/*
 * Reads CSV texts held in memory and compares the rows, their line numbers and the problems told
 * with what each case expects. ReadAll joins the pieces: a source that hands out a set number of
 * bytes, the reader over it, and the messages gathered once the rows are through. Each case of the
 * table runs at several read sizes and must give the same result at all of them. Two tests apart
 * from the table cover the longest row and the UTF-8 check.
 */
#include "gtfs/CsvReader.h"
#include "gtfs/FeedMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// Hands the text over a few bytes at a time, so that rows and quotes fall
// across the reader's refills.
class TPieceSource : public TByteSource {
public:
    TPieceSource(std::string text, std::size_t piece) : Text(std::move(text)), Piece(piece) {}

    std::int64_t Read(char* buffer, std::size_t size) override
    {
        // Done never passes the text's size, so the subtraction cannot wrap; once everything is
        // handed over the count is 0.
        const std::size_t count = std::min({size, Piece, Text.size() - Done});
        std::memcpy(buffer, Text.data() + Done, count);
        Done += count;
        return static_cast<std::int64_t>(count);
    }
    std::string Error() const override { return {}; }

private:
    std::string Text;
    std::size_t Piece;
    std::size_t Done = 0;
};

struct TRead {
    std::vector<std::vector<std::string>> Rows;  // the columns "a" and "b", in that order
    std::vector<long> Lines;
    std::vector<std::string> Problems;
};

TRead ReadAll(const std::string& text, std::size_t piece)
{
    // Source and problems are declared before the reader that is given them, so they are still
    // there when it is destroyed.
    TPieceSource source(text, piece);
    TFeedProblems problems;
    TCsvReader reader(source, "t.txt", problems);
    TRead read;
    // Looked up before the first Next, and a before b, so a row comes out as a, b whatever their
    // order in the file. A column the header lacks is left out of the row.
    const auto a = reader.Column("a");
    const auto b = reader.Column("b");
    while (reader.Next()) {
        std::vector<std::string> row;
        for (const auto& column : {a, b})
            if (column)
                row.emplace_back(reader.Field(*column));
        read.Rows.push_back(row);
        // The line a row starts on, not the one it ends on: the row with "two\nlines" is at 3 and
        // the row after it at 5.
        read.Lines.push_back(reader.Line());
    }
    for (const TFeedProblem& problem : problems.Kept())
        read.Problems.push_back(FeedProblemMessage(problem).toStdString());
    return read;
}

struct TCsvCase {
    const char* Name;
    std::string Text;
    std::vector<std::vector<std::string>> Rows;
    std::vector<long> Lines;
    std::vector<std::string> Problems;
};

// GoogleTest finds this by its name and prints a failing case by its name instead of its bytes.
void PrintTo(const TCsvCase& csv, std::ostream* out)
{
    *out << csv.Name;
}

class CsvReader : public testing::TestWithParam<TCsvCase> {};

TEST_P(CsvReader, ReadsEveryRowWhateverTheReadSize)
{
    const TCsvCase& csv = GetParam();
    // One byte at a time parts every "\r\n", doubled quote and byte order mark; three bring the
    // mark whole but cut elsewhere; 65536 hand each of the table's texts over at once.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 16}) {
        SCOPED_TRACE(piece);
        const TRead read = ReadAll(csv.Text, piece);
        EXPECT_EQ(read.Rows, csv.Rows);
        EXPECT_EQ(read.Lines, csv.Lines);
        EXPECT_EQ(read.Problems, csv.Problems);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, CsvReader,
    testing::Values(
        TCsvCase{"ByteOrderMarkAndCrlf", "\xEF\xBB\xBF" "a,b\r\n1,2\r\n3,4\r\n", {{"1", "2"}, {"3", "4"}}, {2, 3}, {}},
        TCsvCase{"NoLastLineBreak", "a,b\n1,2\n3,4", {{"1", "2"}, {"3", "4"}}, {2, 3}, {}},
        TCsvCase{"LoneCarriageReturns", "a,b\r1,2\r3,4", {{"1", "2"}, {"3", "4"}}, {2, 3}, {}},
        TCsvCase{"QuotedCommasQuotesAndLineBreaks",
                 "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n\"two\nlines\",z\n\"\",6\n",
                 {{"x,y", "say \"hi\""}, {"two\nlines", "z"}, {"", "6"}}, {2, 3, 5}, {}},
        TCsvCase{"ColumnsInAnyOrderUnknownAndTrailingEmpty", "b,extra,a,,\n2,x,1,,\n4,y,3\n",
                 {{"1", "2"}, {"3", "4"}}, {2, 3}, {}},
        TCsvCase{"SpacesAroundHeaderNames", " a , b \n1,2\n", {{"1", "2"}}, {2}, {}},
        TCsvCase{"BlankLinesPassedOver", "a,b\n1,2\n\n\r\n3,4\n\n", {{"1", "2"}, {"3", "4"}}, {2, 5}, {}},
        TCsvCase{"UnclosedQuote", "a,b\n1,2\n3,\"open\n4,5\n", {{"1", "2"}}, {2},
                 {"t.txt:3: a quoted field is still open at the end of the file; a field is closed by a quote."}},
        TCsvCase{"QuoteInsideAField", "a,b\n1,x\"y\n3,4\n", {{"3", "4"}}, {3},
                 {"t.txt:2: a quote stands inside a field that is not quoted, or after a closing quote; a field "
                  "holding quotes is quoted whole, its quotes doubled."}},
        TCsvCase{"TextAfterClosingQuote", "a,b\n\"x\"y,1\n3,4\n", {{"3", "4"}}, {3},
                 {"t.txt:2: a quote stands inside a field that is not quoted, or after a closing quote; a field "
                  "holding quotes is quoted whole, its quotes doubled."}},
        TCsvCase{"WrongFieldCounts", "a,b\n1,2,3\n4\n5,6\n", {{"5", "6"}}, {4},
                 {"t.txt:2: the row has 3 fields, where the header names 2 columns.",
                  "t.txt:3: the row has 1 fields, where the header names 2 columns."}},
        TCsvCase{"NotUtf8", "a,b\n\xC3\x28,1\n\xE2\x82\xAC,2\n", {{"\xE2\x82\xAC", "2"}}, {3},
                 {"t.txt:2: the row is not UTF-8 text; a feed's files are in UTF-8."}},
        TCsvCase{"CharacterCutByAComma", "a,b\n\xC3,\xA9\n1,2\n", {{"1", "2"}}, {3},
                 {"t.txt:2: the row is not UTF-8 text; a feed's files are in UTF-8."}},
        TCsvCase{"EmptyFile", "", {}, {}, {"t.txt:1: empty; a file of a feed starts with a header naming its columns."}},
        TCsvCase{"HeaderOnly", "\xEF\xBB\xBF" "a,b\r\n", {}, {}, {}}));

TEST(CsvReaderLimits, AQuoteLeftOpenStopsAtTheLongestRow)
{
    const TRead read = ReadAll("a\n\"" + std::string(TCsvReader::MaxRowBytes + 10, 'x'), 1 << 16);
    EXPECT_TRUE(read.Rows.empty());
    EXPECT_EQ(read.Problems, std::vector<std::string>{"t.txt:2: the row is longer than 1048576 bytes; is a quote left open?"});
}

TEST(CsvReaderLimits, IsUtf8RefusesOverlongFormsAndSurrogates)
{
    EXPECT_TRUE(IsUtf8("Hôpital – €"));
    // In order: "/" in two bytes and again in three, the surrogate U+D800, U+110000, which is past
    // the last code point U+10FFFF, and a three-byte character cut after its second byte.
    for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        EXPECT_FALSE(IsUtf8(bad)) << bad;
}

}  // namespace

}  // namespace Mivel
