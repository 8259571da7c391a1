/*
 * Turns one feed file into typed values, row by row. The constructor opens the file and its
 * header, Column finds where the columns are, and Next then moves through the rows. A required
 * column that is missing clears Usable, so Next yields no rows. The typed readers take their field
 * through Text and add a problem at the current row when it is wrong.
 */
#include "gtfs/FeedTable.h"

#include "gtfs/Feed.h"
#include "gtfs/FeedDate.h"
#include "gtfs/FeedTime.h"

#include <charconv>
#include <cmath>

namespace Mivel {

namespace {

// The shortest text that reads back as the same number: 90 gives "90", where std::to_string would
// give "90.000000".
std::string NumberText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

// File is declared before FileName, so Open sees the name before it is moved away.
TFeedTable::TFeedTable(TFeedSource& source, std::string name, TNeed need, TFeedProblems& problems)
    : File(source.Open(name)), FileName(std::move(name)), Problems(problems)
{
    // A file that cannot be read is told even when it is optional; one that is absent, only when
    // it is required.
    if (!File.Bytes) {
        if (!File.Error.empty())
            Problems.Add(TFeedProblemKind::CannotRead, FileName, 0, {File.Error});
        else if (need == TNeed::Required)
            Problems.Add(TFeedProblemKind::MissingFile, FileName);
        return;
    }
    Reader = std::make_unique<TCsvReader>(*File.Bytes, FileName, problems);
    Usable = Reader->HasHeader();
}

TColumn TFeedTable::Column(const char* name, TNeed need)
{
    TColumn column{name, Reader ? Reader->Column(name) : std::nullopt};
    // Once Usable is false, further missing columns are not told.
    if (Usable && !column.Index && need == TNeed::Required) {
        Problems.Add(TFeedProblemKind::MissingColumn, FileName, 1, {name});
        Usable = false;
    }
    return column;
}

bool TFeedTable::Next()
{
    // Usable is true only when there is a Reader, so it is tested first.
    return Usable && Reader->Next();
}

void TFeedTable::Problem(TFeedProblemKind kind, std::vector<std::string> values)
{
    // Needs a Reader for the line number, so call it only when Exists().
    Problems.Add(kind, FileName, Reader->Line(), std::move(values));
}

std::string_view TFeedTable::Text(const TColumn& column) const
{
    if (!column.Index)
        return {};
    std::string_view text = Reader->Field(*column.Index);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::string_view> TFeedTable::Value(const TColumn& column, TNeed need)
{
    const std::string_view text = Text(column);
    if (!text.empty())
        return text;
    if (need == TNeed::Required)
        Problem(TFeedProblemKind::MissingValue, {column.Name});
    return std::nullopt;
}

std::optional<int> TFeedTable::Number(const TColumn& column, TNeed need, int least, int most)
{
    const std::optional<std::string_view> text = Value(column, need);
    if (!text)
        return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, error] = std::from_chars(text->data(), end, value);
    // The whole field must be the number: "12x" and "4.5" stop before the end and are refused, and
    // digits too many for an int set the error.
    if (error != std::errc() || ptr != end || value < least || value > most) {
        Problem(TFeedProblemKind::BadNumber, {column.Name, std::string(*text), std::to_string(least),
                                              std::to_string(most)});
        return std::nullopt;
    }
    return value;
}

std::optional<double> TFeedTable::Coordinate(const TColumn& column, TNeed need, double least, double most)
{
    const std::optional<std::string_view> text = Value(column, need);
    if (!text)
        return std::nullopt;
    double value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, error] = std::from_chars(text->data(), end, value);
    // Written as a negated range so that NaN, which from_chars reads from "nan", is refused: its
    // comparisons are all false.
    if (error != std::errc() || ptr != end || !(value >= least && value <= most)) {
        Problem(TFeedProblemKind::BadCoordinate,
                {column.Name, std::string(*text), NumberText(least), NumberText(most)});
        return std::nullopt;
    }
    return value;
}

std::optional<int> TFeedTable::Time(const TColumn& column)
{
    const std::string_view text = Text(column);
    if (text.empty())
        return NoTime;
    const std::optional<int> time = ParseFeedTime(text);
    // "25:61:00" is out of range, "8:7:00" is badly written.
    if (!time)
        Problem(HasTimeForm(text) ? TFeedProblemKind::TimeOutOfRange : TFeedProblemKind::BadTime,
                {column.Name, std::string(text)});
    return time;
}

std::optional<int> TFeedTable::Date(const TColumn& column)
{
    const std::optional<std::string_view> text = Value(column, TNeed::Required);
    if (!text)
        return std::nullopt;
    const std::optional<int> day = ParseFeedDate(*text);
    if (!day)
        Problem(TFeedProblemKind::BadDate, {column.Name, std::string(*text)});
    return day;
}

}  // namespace Mivel
