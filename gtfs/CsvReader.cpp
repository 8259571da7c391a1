/*
 * Turns a stream of bytes into checked CSV rows, one at a time. The constructor passes over a
 * byte-order mark and takes the first record that is not blank as the header; Next then reads
 * records until one fits it. Both go through ReadRecord, which pulls bytes by way of Fill, gathers
 * the unquoted text in Record and marks in Ends where each field stops. The next record overwrites
 * that pair, so a view from Field lasts only until then.
 */
#include "gtfs/CsvReader.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Mivel {

namespace {

// Also bounds what one pass of ReadRecord's loop can append, so a record outgrows MaxRowBytes by
// at most one chunk before the check sees it.
constexpr std::size_t ChunkBytes = 1 << 16;

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// The lead byte gives a character's length and the range its second byte may take; any later bytes
// need only lie in 80 to BF. Empty text passes.
bool IsUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // ED A0 80 would be the surrogate U+D800: A0 is above 9F, so it is refused. E0 80 80
            // would spell zero in three bytes: 80 is below A0.
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 followed by less than 90 would be overlong, F4 followed by more than 8F would
            // pass U+10FFFF.
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // The length is tested first, so that a character cut off at the text's end is refused
        // before its absent bytes are read.
        if (i + length > size || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF)
                return false;
        i += length;
    }
    return true;
}

TCsvReader::TCsvReader(TByteSource& source, std::string file, TFeedProblems& problems)
    : Source(source), FileName(std::move(file)), ProblemList(problems), Buffer(ChunkBytes)
{
    // A file that cannot be read from its start is told so, not as empty.
    const std::size_t problemsBefore = ProblemList.Total();
    // A source may give fewer than three bytes at a time, so the mark is gathered whole before it
    // is compared.
    Ensure(3);
    if (End - Pos >= 3 && std::equal(Buffer.begin() + static_cast<std::ptrdiff_t>(Pos),
                                     Buffer.begin() + static_cast<std::ptrdiff_t>(Pos) + 3, "\xEF\xBB\xBF"))
        Pos += 3;
    for (;;) {
        const TRecord record = ReadRecord();
        if (record == TRecord::End) {
            if (ProblemList.Total() == problemsBefore)
                Problem(TFeedProblemKind::NoHeader);
            return;
        }
        // Columns stays 0, so HasHeader is false and Next gives no row.
        if (record == TRecord::Broken)
            return;
        if (Ends.size() == 1 && Ends[0] == 0)
            continue;  // a blank line before the header
        break;
    }
    std::size_t begin = 0;
    for (const std::size_t end : Ends) {
        // Copied out of Record, which the next record clears. Only header names are trimmed; the
        // fields of rows keep their spaces.
        Header.emplace_back(Trimmed(std::string_view(Record).substr(begin, end - begin)));
        begin = end;
    }
    Columns = Header.size();
    // A header "a,b,," leaves Columns at 2; an empty name between others keeps its place, so later
    // columns do not shift.
    while (Columns > 0 && Header[Columns - 1].empty())
        --Columns;
    if (Columns == 0)
        Problem(TFeedProblemKind::NoHeader);
    // A column named twice leaves its values a guess; each name told once.
    std::unordered_map<std::string_view, std::size_t> firsts;
    std::unordered_set<std::string_view> told;
    for (std::size_t i = 0; i < Columns; ++i) {
        if (Header[i].empty())
            continue;
        // The keys are views into Header, which must not change while they are in use. For
        // "a,b,a,a" the problem is told once, with places 1 and 3.
        const auto [first, added] = firsts.try_emplace(Header[i], i);
        if (!added && told.insert(Header[i]).second)
            Problem(TFeedProblemKind::RepeatedColumn,
                    {Header[i], std::to_string(first->second + 1), std::to_string(i + 1)});
    }
}

std::optional<std::size_t> TCsvReader::Column(std::string_view name) const
{
    for (std::size_t i = 0; i < Columns; ++i)
        if (Header[i] == name)
            return i;
    return std::nullopt;
}

// For the row ab,,c Record is "abc" and Ends is 2, 2, 3: field 1 runs from 2 to 2 and is empty,
// field 2 from 2 to 3 is "c".
std::string_view TCsvReader::Field(std::size_t column) const
{
    if (column >= Ends.size())
        return {};
    const std::size_t begin = column == 0 ? 0 : Ends[column - 1];
    return std::string_view(Record).substr(begin, Ends[column] - begin);
}

void TCsvReader::Problem(TFeedProblemKind kind, std::vector<std::string> values)
{
    ProblemList.Add(kind, FileName, RowLine, std::move(values));
}

void TCsvReader::ReadFailed()
{
    if (std::optional<TReadRefusal> refusal = Source.Refusal())
        ProblemList.Add(refusal->Kind, FileName, 0, std::move(refusal->Values));
    else
        ProblemList.Add(TFeedProblemKind::CannotRead, FileName, 0, {Source.Error()});
}

// Makes sure a byte waits at Pos. Bytes still in the buffer come before Finished is looked at, so
// what Ensure read ahead is not lost.
bool TCsvReader::Fill()
{
    if (Pos < End)
        return true;
    if (Finished)
        return false;
    const std::int64_t count = Source.Read(Buffer.data(), Buffer.size());
    Pos = 0;
    End = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (count < 0) {
        ReadFailed();
        Finished = true;
    } else if (count == 0) {
        Finished = true;
    }
    return End > 0;
}

// Unread bytes are moved to the front to make room behind them; `count` must not exceed the
// buffer's size, or there would be no room left to read into.
void TCsvReader::Ensure(std::size_t count)
{
    while (End - Pos < count && !Finished) {
        std::copy(Buffer.begin() + static_cast<std::ptrdiff_t>(Pos), Buffer.begin() + static_cast<std::ptrdiff_t>(End),
                  Buffer.begin());
        End -= Pos;
        Pos = 0;
        const std::int64_t read = Source.Read(Buffer.data() + End, Buffer.size() - End);
        if (read < 0)
            ReadFailed();
        if (read <= 0)
            Finished = true;
        else
            End += static_cast<std::size_t>(read);
    }
}

bool TCsvReader::Next()
{
    if (Columns == 0)
        return false;
    for (;;) {
        const TRecord record = ReadRecord();
        if (record == TRecord::End)
            return false;
        if (record == TRecord::Broken)
            continue;
        if (Ends.size() == 1 && Ends[0] == 0)
            continue;
        std::size_t fields = Ends.size();
        // Under three columns, "a,b,c,," shrinks from 5 fields to 3 and is given; "a,b,c,,x" stays
        // at 5 and is told.
        while (fields > Columns && Field(fields - 1).empty())
            --fields;
        if (fields != Columns) {
            Problem(TFeedProblemKind::FieldCount, {std::to_string(fields), std::to_string(Columns)});
            continue;
        }
        return true;
    }
}

// One record into Record and Ends. Broken when it breaks the format (told
// already); End at the end of the file, or where reading can go no further.
TCsvReader::TRecord TCsvReader::ReadRecord()
{
    Record.clear();
    Ends.clear();
    RowLine = NextLine;
    if (!Fill())
        return TRecord::End;
    bool broken = false;
    bool quoted = false;       // inside a quoted field
    bool afterQuote = false;   // just past a quoted field's closing quote
    bool fieldStart = true;
    for (;;) {
        if (Record.size() > MaxRowBytes) {
            Problem(TFeedProblemKind::RowTooLong, {std::to_string(MaxRowBytes)});
            // With the buffer also emptied, Fill fails from here on, so each later call gives End.
            Finished = true;
            Pos = End;
            return TRecord::End;
        }
        if (!Fill()) {
            if (quoted) {
                Problem(TFeedProblemKind::UnclosedQuote);
                return TRecord::End;
            }
            EndField();
            break;
        }
        if (quoted) {
            // Up to the next quote at once.
            const char* begin = Buffer.data() + Pos;
            const char* end = Buffer.data() + End;
            const char* quote = std::find(begin, end, '"');
            NextLine += std::count(begin, quote, '\n');
            Record.append(begin, quote);
            Pos = static_cast<std::size_t>(quote - Buffer.data());
            if (quote == end)
                continue;
            ++Pos;
            // Fill comes first because the closing quote may be the chunk's last byte, and a
            // second quote, which makes the pair a literal one, the first of the next.
            if (Fill() && Buffer[Pos] == '"') {
                Record.push_back('"');
                ++Pos;
            } else {
                quoted = false;
                afterQuote = true;
            }
            continue;
        }
        const char c = Buffer[Pos++];
        if (c == ',') {
            EndField();
            fieldStart = true;
            afterQuote = false;
            continue;
        }
        if (c == '\n' || c == '\r') {
            // The LF of a CRLF may open the next chunk; left there, it would count as another
            // line.
            if (c == '\r' && Fill() && Buffer[Pos] == '\n')
                ++Pos;
            ++NextLine;
            EndField();
            break;
        }
        if (c == '"' && fieldStart) {
            quoted = true;
            fieldStart = false;
            continue;
        }
        // Either a quote inside a plain field, as in ab"c, or text after a closing quote, as in
        // "ab"c. Reading goes on to the row's end, so that the next record starts in the right
        // place and the row is told once.
        if ((c == '"' || afterQuote) && !broken) {
            Problem(TFeedProblemKind::BadQuote);
            broken = true;
        }
        fieldStart = false;
        Record.push_back(c);
        // The rest of a plain field at once.
        while (Pos < End) {
            const char next = Buffer[Pos];
            // A quote stops the run too, so that the main loop can judge it.
            if (next == ',' || next == '\n' || next == '\r' || next == '"')
                break;
            Record.push_back(next);
            ++Pos;
        }
    }
    if (broken)
        return TRecord::Broken;
    // Field by field: a character cut in two by a comma is none.
    std::size_t begin = 0;
    // C3 and A9 on either side of a comma lie together in Record and would pass there as one
    // character.
    for (const std::size_t end : Ends) {
        if (!IsUtf8(std::string_view(Record).substr(begin, end - begin))) {
            Problem(TFeedProblemKind::NotUtf8);
            return TRecord::Broken;
        }
        begin = end;
    }
    return TRecord::Good;
}

}  // namespace Mivel
