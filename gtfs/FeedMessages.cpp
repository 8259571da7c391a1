/*
 * Turns the problems and notes of an import into translated messages of one line. The kind picks
 * an English sentence, which is translated and then filled with the values the problem or note
 * carries, after the file and line where there is one. The link between the two sides is the order
 * of those values: code that adds a problem must give them as the sentence numbers them, and a
 * change on one side needs the same on the other.
 */
#include "gtfs/FeedMessages.h"

#include "language/MessageText.h"

#include <QCoreApplication>
#include <QStringList>

namespace Mivel {

namespace {

using TKind = TFeedProblemKind;

// Gives tr() to code that belongs to no class, under the same context as the sentences below. It
// is needed for the plural form in MoreProblemsMessage, which Translated does not handle.
struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(FeedMessages)
};
using TNoteKind = TImportNoteKind;

QString Translated(const char* text)
{
    // The context must be spelled as in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and the English text comes back. As the lookup is made at each call, a message follows the
    // translator installed at that moment.
    return QCoreApplication::translate("FeedMessages", text);
}

// The sentence, in English; %1, %2 ... stand for the values, in order.
const char* ProblemText(const TFeedProblem& problem)
{
    // The macro only marks a sentence for Qt's extraction tool and leaves the literal as it is, so
    // what is returned is still English and Translated must follow. Each sentence has to stay a
    // literal here: text put together at run time would not be found by the tool.
    switch (problem.Kind) {
    case TKind::CannotOpen:
        return QT_TRANSLATE_NOOP("FeedMessages", "the feed \"%1\" cannot be opened: %2.");
    case TKind::NotAFeed:
        return QT_TRANSLATE_NOOP("FeedMessages", "\"%1\" is neither a folder nor a zip file (%2); give a GTFS feed, "
                                                 "zipped or as a folder of its .txt files.");
    case TKind::DamagedZip:
        return QT_TRANSLATE_NOOP("FeedMessages", "\"%1\" is a damaged zip file (%2); it may have been cut short: "
                                                 "download or copy it again.");
    case TKind::SeveralFeeds:
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "\"%1\" holds feeds in several folders, \"%2\" and \"%3\"; give a zip of one feed.");
    case TKind::FeedInAZip:
        return QT_TRANSLATE_NOOP("FeedMessages", "\"%1\" holds no feed but another zip, \"%2\": unzip it first, "
                                                 "and give the zip inside.");
    case TKind::FeedTooDeep:
        // The numbers name the values, not their order in the sentence: the feed is still the
        // first value and the folder the second, though the folder is spoken of first. A
        // translation may reorder them in the same way.
        return QT_TRANSLATE_NOOP("FeedMessages", "the feed's files are inside the folder \"%2\" of \"%1\"; a feed's "
                                                 "files stand at the top of the zip, or in one folder: zip that "
                                                 "folder itself.");
    case TKind::BackslashedNames:
        return QT_TRANSLATE_NOOP("FeedMessages", "\"%1\" names its files with backslashes, as \"%2\"; a zip's "
                                                 "folders are cut by \"/\": zip the feed again with another "
                                                 "archiver.");
    case TKind::RepeatedFile:
        // Has no value for the file's name and says "this file", so it makes sense only after the
        // place that FeedProblemMessage puts in front.
        return QT_TRANSLATE_NOOP("FeedMessages", "the zip holds this file more than once; a feed has one of each.");
    case TKind::InflatesTooMuch:
        return QT_TRANSLATE_NOOP("FeedMessages", "inflates to over %2 bytes, more than a hundred times its %1 bytes "
                                                 "in the zip; no file of a feed is so repetitive, and it is not "
                                                 "read, lest the zip fill the memory.");
    case TKind::InflatesTooLarge:
        return QT_TRANSLATE_NOOP("FeedMessages", "inflates to over %1 GiB, more than any file of a feed; it is not "
                                                 "read.");
    case TKind::MissingFile:
        // Starts without a subject, as do several others below, because the file's name comes
        // before it: "stops.txt: missing from the feed; the import needs it."
        return QT_TRANSLATE_NOOP("FeedMessages", "missing from the feed; the import needs it.");
    case TKind::NoCalendar:
        return QT_TRANSLATE_NOOP("FeedMessages", "the feed has neither calendar.txt nor calendar_dates.txt; the "
                                                 "import needs one of them to know which days trips run.");
    case TKind::CannotRead:
        return QT_TRANSLATE_NOOP("FeedMessages", "cannot be read: %1.");
    case TKind::NoHeader:
        return QT_TRANSLATE_NOOP("FeedMessages", "empty; a file of a feed starts with a header naming its columns.");
    case TKind::MissingColumn:
        return QT_TRANSLATE_NOOP("FeedMessages", "the header has no column %1, which the import needs.");
    case TKind::RepeatedColumn:
        return QT_TRANSLATE_NOOP("FeedMessages", "the header names %1 twice, as columns %2 and %3; a column is "
                                                 "named once.");
    case TKind::UnclosedQuote:
        return QT_TRANSLATE_NOOP("FeedMessages", "a quoted field is still open at the end of the file; a field is "
                                                 "closed by a quote.");
    case TKind::BadQuote:
        return QT_TRANSLATE_NOOP("FeedMessages", "a quote stands inside a field that is not quoted, or after a "
                                                 "closing quote; a field holding quotes is quoted whole, its quotes "
                                                 "doubled.");
    case TKind::FieldCount:
        return QT_TRANSLATE_NOOP("FeedMessages", "the row has %1 fields, where the header names %2 columns.");
    case TKind::NotUtf8:
        return QT_TRANSLATE_NOOP("FeedMessages", "the row is not UTF-8 text; a feed's files are in UTF-8.");
    case TKind::RowTooLong:
        return QT_TRANSLATE_NOOP("FeedMessages", "the row is longer than %1 bytes; is a quote left open?");
    case TKind::MissingValue:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 is empty; it must be given.");
    case TKind::BadTime:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is not a time; a time is H:MM:SS or HH:MM:SS.");
    case TKind::TimeOutOfRange:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" has minutes or seconds past 59; a time is H:MM:SS or "
                                                 "HH:MM:SS, its minutes and seconds from 00 to 59.");
    case TKind::BadDate:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is not a date; a date is YYYYMMDD.");
    case TKind::BadNumber:
        // Four values in this order: the column, the text found, and the lowest and highest number
        // allowed. BadCoordinate takes the same four.
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is not a whole number from %3 to %4.");
    case TKind::BadCoordinate:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is not a number from %3 to %4.");
    case TKind::BadChoice:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" must be one of %3.");
    case TKind::BadColour:
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "%1 \"%2\" is not a colour; a colour is six hexadecimal digits, such as 00A1DE.");
    case TKind::DuplicateId:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is already that of line %3; an id is given once.");
    case TKind::ParentCycle:
        // Two equal values mean a stop that names itself. A stop A under B, with B under A, gives
        // two different values and so the sentence about a longer loop. The size is tested first,
        // so that neither value is read when there are fewer than two.
        if (problem.Values.size() > 1 && problem.Values[0] == problem.Values[1])
            return QT_TRANSLATE_NOOP("FeedMessages", "stop \"%1\" is its own parent_station; a station has no "
                                                     "parent station.");
        return QT_TRANSLATE_NOOP("FeedMessages", "stop \"%1\" has parent_station \"%2\", whose parent stations "
                                                 "lead back to it; a station has no parent station.");
    case TKind::UnknownReference:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is not in %3.");
    case TKind::RepeatedSequence:
        return QT_TRANSLATE_NOOP("FeedMessages", "trip \"%1\" has stop_sequence %2 already, on line %3.");
    case TKind::DepartureBeforeArrival:
        // The values come as arrival, then departure, while the sentence speaks of the departure
        // first. EndBeforeStart below is built alike, with the start as its first value.
        return QT_TRANSLATE_NOOP("FeedMessages", "departure_time %2 is before arrival_time %1.");
    case TKind::EndBeforeStart:
        return QT_TRANSLATE_NOOP("FeedMessages", "end_time %2 is not after start_time %1.");
    case TKind::NoSuchRoute:
        return QT_TRANSLATE_NOOP("FeedMessages", "--route %1: no route has that route_id or route_short_name.");
    case TKind::NoRailRoutes:
        return QT_TRANSLATE_NOOP("FeedMessages", "the feed has no route of a rail type; choose routes with --route.");
    case TKind::TooManyRoutes:
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "%1 routes are chosen, and a line file holds %2 at most; choose some with --route.");
    case TKind::NoServiceOnDate:
        // An empty second value says that BusiestDay found no day to suggest. Without this case
        // the sentence below would end in a gap where the date belongs.
        if (problem.Values.size() > 1 && problem.Values[1].empty())
            return QT_TRANSLATE_NOOP("FeedMessages", "--date %1: no trip of the chosen routes runs that day, nor on "
                                                     "any day of the feed.");
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "--date %1: no trip of the chosen routes runs that day; they run the most on %2.");
    case TKind::NoService:
        return QT_TRANSLATE_NOOP("FeedMessages", "no trip of the chosen routes runs on any day of calendar.txt and "
                                                 "calendar_dates.txt.");
    case TKind::NoTrips:
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1 runs no trip on %2; choose another day with --date.");
    case TKind::TooFewStops:
        return QT_TRANSLATE_NOOP("FeedMessages", "no trip of route %1 stops at two stops or more.");
    case TKind::NoTimes:
        return QT_TRANSLATE_NOOP("FeedMessages", "no trip of route %1 has times at its first and last stops.");
    case TKind::NoStopPlace:
        // The route is the first value and the stop the second, as FindPatterns and CoverRoutes
        // add them, though the sentence names the stop first.
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "stop \"%2\" of route %1 has no latitude and longitude, nor has its parent station.");
    case TKind::TooShortPath:
        return QT_TRANSLATE_NOOP("FeedMessages", "the stops of route %1 lie within a pixel of each other; give the "
                                                 "map more pixels with --width.");
    case TKind::TooManyLines:
        // The first value is the number of lines made and the second the limit. It differs from
        // TooManyRoutes, which counts routes: a few routes can pass there and still make too many
        // lines here.
        return QT_TRANSLATE_NOOP("FeedMessages", "the chosen routes make %1 lines, and a line file holds %2 at most; "
                                                 "choose some with --route.");
    case TKind::NoServiceInWindow:
        return QT_TRANSLATE_NOOP("FeedMessages", "no trip of the chosen routes is in service between %1 and %2 on %3; "
                                                 "choose other times with --from and --to.");
    }
    // Reached for a value that no case names. The switch has no default, so a compiler that checks
    // enum switches can point out a kind added without its sentence.
    return "";
}

const char* NoteText(TImportNoteKind kind)
{
    // In the sentences that open with a route, %1 is the note's Route, which ImportNoteMessage
    // puts before the values, so the first value is %2. A FarShape note for route 7 with the
    // values S1 and 1500 reads: route 7: shape "S1" passes 1500 m from a stop. Notes that carry a
    // file get no route, and their values start at %1.
    switch (kind) {
    case TNoteKind::NoShape:
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "route %1: its trips name no shape; its stops are joined by straight lines.");
    case TNoteKind::MissingShape:
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1: shape \"%2\" is missing from shapes.txt or has fewer "
                                                 "than two points; its stops are joined by straight lines.");
    case TNoteKind::FarShape:
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1: shape \"%2\" passes %3 m from a stop, too far to be the "
                                                 "route's; its stops are joined by straight lines.");
    case TNoteKind::Clamped:
        // The values are the figure's name, the number it would be and the number written. The
        // last two are put in the reader's number format by ImportNoteMessage, which counts on the
        // name being first.
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "route %1: %2 would be %3, beyond what a line file holds; %4 is written.");
    case TNoteKind::OneDeparture:
        // The 3600 s stands in the text itself and not in a value, so it has to be changed by
        // hand, in the translations too, if the longest headway changes. The same goes for the
        // 47:59:59 of LateTrips.
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1: fewer than two departures on the day; the headway is "
                                                 "the longest a line file holds, 3600 s.");
    case TNoteKind::LeftOut:
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1 runs no trip on %2 and is left out.");
    case TNoteKind::MovedStation:
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "route %1: stop \"%2\" lies where the stop before it lies and is moved a hundredth "
                                 "of a pixel along.");
    case TNoteKind::UntimedTrips:
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1: %2 of its trips have no time at their first or last "
                                                 "stop, or times that run back, and are left out.");
    case TNoteKind::LateTrips:
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1: %2 of its trips run past 47:59:59, the last time a "
                                                 "timetable holds, and are left out.");
    case TNoteKind::NoAgencyName:
        return QT_TRANSLATE_NOOP("FeedMessages", "no agency_name is given; the line file has no name.");
    case TNoteKind::ServiceEndsFirst:
        return QT_TRANSLATE_NOOP("FeedMessages", "service \"%1\" has start_date %2 after its end_date %3, and so "
                                                 "runs on no day of calendar.txt; it runs only on the days "
                                                 "calendar_dates.txt adds.");
    case TNoteKind::BadTextColour:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is not a colour; a colour is six hexadecimal digits, "
                                                 "such as FFFFFF. The import does not use it and lets it be.");
    case TNoteKind::UnknownAgency:
        return QT_TRANSLATE_NOOP("FeedMessages", "agency_id \"%1\" is not in agency.txt; the import lets it be.");
    case TNoteKind::StopTimeAtStation:
        return QT_TRANSLATE_NOOP("FeedMessages", "stop \"%1\" is a station (location_type 1), where no trip stops; "
                                                 "a stop time names one of its stops or platforms. It is taken as "
                                                 "the station's place.");
    }
    return "";
}

// A value of the feed on one line, as a quoted field may hold line breaks:
// each problem is one line, FILE:LINE: first.
QString OneLine(QString value)
{
    // The pair goes first, so that a Windows line break becomes one mark. Were the single
    // characters replaced before it, "a\r\nb" would turn into two marks between a and b instead of
    // one.
    value.replace(QStringLiteral("\r\n"), QStringLiteral("↵"));
    value.replace(QLatin1Char('\n'), QStringLiteral("↵"));
    value.replace(QLatin1Char('\r'), QStringLiteral("↵"));
    return value;
}

QStringList Arguments(const std::vector<std::string>& values)
{
    QStringList arguments = MessageArguments(values);
    // Cleaned value by value before they go into the sentence, since an id or a name from the feed
    // can hold a line break and would otherwise split the message in two.
    for (QString& argument : arguments)
        argument = OneLine(argument);
    return arguments;
}

// "stop_times.txt:12: ", "agency.txt: ", or nothing without a file.
QString Place(const std::string& file, long line)
{
    QString place;
    if (!file.empty()) {
        place = QString::fromStdString(file);
        // A line of 0 or less means that the problem concerns the file as a whole, and just its
        // name is given. With no file the line is ignored and the message starts with its
        // sentence, as for the problems FeedImport adds with an empty file and 0.
        if (line > 0)
            place += QStringLiteral(":%1").arg(line);
        place += QStringLiteral(": ");
    }
    return place;
}

}  // namespace

QString FeedProblemMessage(const TFeedProblem& problem)
{
    // The sentence is translated while it still has its numbered places, since that is the text
    // the translations are keyed by; filled first, it would match none of them. The place in front
    // is not translated and reads the same in every language.
    return Place(problem.File, problem.Line) + Filled(Translated(ProblemText(problem)), Arguments(problem.Values));
}

QString MoreProblemsMessage(std::size_t count)
{
    // %n is replaced by the count, by which Qt also picks the plural form of the language in use.
    // tr takes the count as an int, hence the cast.
    return TTexts::tr("… and %n more problems.", nullptr, static_cast<int>(count));
}

QStringList FeedProblemMessages(const TFeedProblems& problems)
{
    QStringList lines;
    for (const TFeedProblem& problem : problems.Kept())
        lines.append(FeedProblemMessage(problem));
    // Fewer problems may be kept than were counted, and the rest are told as a number: with 130 in
    // total and 100 kept, a last line speaks of 30 more. The test also keeps the unsigned
    // subtraction from wrapping round and leaves the line out when nothing is missing.
    if (problems.Total() > problems.Kept().size())
        lines.append(MoreProblemsMessage(problems.Total() - problems.Kept().size()));
    return lines;
}

QString ImportNoteMessage(const TImportNote& note)
{
    QStringList arguments = Arguments(note.Values);
    // Starts at 1 to pass over the figure's name, and must run before the route is prepended,
    // which shifts the values by one. For route 7 with the values speed, 900 and 500, the two
    // numbers are formatted first, and then the four arguments are 7, speed, 900 and 500.
    if (note.Kind == TNoteKind::Clamped)
        for (qsizetype i = 1; i < arguments.size(); ++i)
            arguments[i] = LocalNumber(arguments[i]);
    // A note with a file is placed by it and its sentence has no route. Prepending one there would
    // push each value into the next one's place.
    if (note.File.empty())
        arguments.prepend(QString::fromStdString(note.Route));
    return Place(note.File, note.Line) + Filled(Translated(NoteText(note.Kind)), arguments);
}

}  // namespace Mivel
