#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Mivel {

// What can be wrong with a feed, or with what is asked of it. Each kind says
// which of a problem's Values it fills, in order; a problem of a file's row
// has File and Line (the header is line 1), one of a whole file File alone.
enum class TFeedProblemKind {
    CannotOpen,        // the feed itself; Values: its path, the system's reason
    NotAFeed,          // neither a folder nor a zip; Values: its path, the reason
    DamagedZip,        // a zip, cut short or broken; Values: its path, the reason
    SeveralFeeds,      // a zip with feeds in several folders; Values: its path, two of the folders
    FeedInAZip,        // a zip holding another zip and no feed; Values: its path, the zip inside
    FeedTooDeep,       // the feed's files deeper in the zip than one folder; Values: its path, their folder
    BackslashedNames,  // the zip's names cut by backslashes; Values: its path, one of them
    RepeatedFile,      // the zip holds the file twice or more
    InflatesTooMuch,   // Values: the bytes in the zip, the most it may inflate to (the ratio's bound)
    InflatesTooLarge,  // Values: the most a file may inflate to, in GiB
    MissingFile,       // a file the import needs is missing from the feed
    NoCalendar,        // neither calendar.txt nor calendar_dates.txt
    CannotRead,        // Values: the reason
    NoHeader,          // the file is empty
    MissingColumn,     // Values: the column
    RepeatedColumn,    // Values: the column, its first place and its next, from 1
    UnclosedQuote,     // a quoted field runs to the end of the file
    BadQuote,          // a quote inside an unquoted field, or text after a closing quote
    FieldCount,        // Values: the fields found, the columns of the header
    NotUtf8,           // the row is not UTF-8
    RowTooLong,        // Values: the most bytes a row may have
    MissingValue,      // Values: the column
    BadTime,           // Values: the column, the text
    TimeOutOfRange,    // minutes or seconds past 59; Values: the column, the text
    BadDate,           // Values: the column, the text
    BadNumber,         // not a whole number; Values: the column, the text
    BadCoordinate,     // Values: the column, the text, the least and the most allowed
    BadChoice,         // Values: the column, the text, the values allowed ("0, 1")
    BadColour,         // Values: the column, the text
    DuplicateId,       // Values: the column, the id, the line that has it first
    ParentCycle,       // Values: the stop, its parent_station, which leads back to it
    UnknownReference,  // Values: the column, the id, the file that lacks it
    RepeatedSequence,  // Values: the trip, the stop_sequence, the line that has it first
    DepartureBeforeArrival,  // Values: the arrival, the departure
    EndBeforeStart,    // frequencies.txt; Values: the start, the end
    NoSuchRoute,       // --route; Values: what was asked
    NoRailRoutes,      // no route of a rail type, and no --route
    TooManyRoutes,     // Values: the count, the most allowed
    NoServiceOnDate,   // --date; Values: the day, the busiest day of the span (or empty)
    NoService,         // the chosen routes run on no day of the span
    NoTrips,           // a route chosen by --route runs no trip on the day; Values: the route, the day
    TooFewStops,       // no trip of the route stops at two stops; Values: the route
    NoTimes,           // no trip of the route's pattern has times at its ends; Values: the route
    NoStopPlace,       // a stop of the route has no place; Values: the route, the stop
    TooShortPath,      // the route's path would be under a map pixel; Values: the route
    TooManyLines,      // a timetable's routes make more lines than it holds; Values: the count, the most allowed
    NoServiceInWindow,  // --from and --to; Values: the start, the end, the day
};

struct TFeedProblem {
    TFeedProblemKind Kind;
    std::string File;
    long Line = 0;
    std::vector<std::string> Values;
};

// Where the problems found are collected: the first hundred kept, the rest
// counted, so that a broken file of millions of rows tells enough to be
// mended and no more.
class TFeedProblems {
public:
    static constexpr std::size_t MaxKept = 100;

    void Add(TFeedProblemKind kind, std::string file = {}, long line = 0, std::vector<std::string> values = {});
    bool Empty() const { return Count == 0; }
    std::size_t Total() const { return Count; }
    const std::vector<TFeedProblem>& Kept() const { return Problems; }

private:
    std::vector<TFeedProblem> Problems;
    std::size_t Count = 0;
};

}  // namespace Mivel
