#include "gtfs/FeedMessages.h"

#include "language/MessageText.h"

#include <QCoreApplication>
#include <QStringList>

namespace Mivel {

namespace {

using TKind = TFeedProblemKind;

struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(FeedMessages)
};
using TNoteKind = TImportNoteKind;

QString Translated(const char* text)
{
    return QCoreApplication::translate("FeedMessages", text);
}

// The sentence, in English; %1, %2 ... stand for the values, in order.
const char* ProblemText(const TFeedProblem& problem)
{
    switch (problem.Kind) {
    case TKind::CannotOpen:
        return QT_TRANSLATE_NOOP("FeedMessages", "the feed \"%1\" cannot be opened: %2.");
    case TKind::NotAFeed:
        return QT_TRANSLATE_NOOP("FeedMessages", "\"%1\" is neither a folder nor a zip file (%2); give a GTFS feed, "
                                                 "zipped or as a folder of its .txt files.");
    case TKind::SeveralFeeds:
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "\"%1\" holds feeds in several folders, \"%2\" and \"%3\"; give a zip of one feed.");
    case TKind::MissingFile:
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
    case TKind::BadDate:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is not a date; a date is YYYYMMDD.");
    case TKind::BadNumber:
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
    case TKind::UnknownReference:
        return QT_TRANSLATE_NOOP("FeedMessages", "%1 \"%2\" is not in %3.");
    case TKind::RepeatedSequence:
        return QT_TRANSLATE_NOOP("FeedMessages", "trip \"%1\" has stop_sequence %2 already, on line %3.");
    case TKind::DepartureBeforeArrival:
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
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "stop \"%2\" of route %1 has no latitude and longitude, nor has its parent station.");
    case TKind::TooShortPath:
        return QT_TRANSLATE_NOOP("FeedMessages", "the stops of route %1 lie within a pixel of each other; give the "
                                                 "map more pixels with --width.");
    }
    return "";
}

const char* NoteText(TImportNoteKind kind)
{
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
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "route %1: %2 would be %3, beyond what a line file holds; %4 is written.");
    case TNoteKind::OneDeparture:
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1: fewer than two departures on the day; the headway is "
                                                 "the longest a line file holds, 3600 s.");
    case TNoteKind::LeftOut:
        return QT_TRANSLATE_NOOP("FeedMessages", "route %1 runs no trip on %2 and is left out.");
    case TNoteKind::MovedStation:
        return QT_TRANSLATE_NOOP("FeedMessages",
                                 "route %1: stop \"%2\" lies where the stop before it lies and is moved a hundredth "
                                 "of a pixel along.");
    }
    return "";
}

}  // namespace

QString FeedProblemMessage(const TFeedProblem& problem)
{
    QString place;
    if (!problem.File.empty()) {
        place = QString::fromStdString(problem.File);
        if (problem.Line > 0)
            place += QStringLiteral(":%1").arg(problem.Line);
        place += QStringLiteral(": ");
    }
    return place + Filled(Translated(ProblemText(problem)), MessageArguments(problem.Values));
}

QString MoreProblemsMessage(std::size_t count)
{
    return TTexts::tr("… and %n more problems.", nullptr, static_cast<int>(count));
}

QStringList FeedProblemMessages(const TFeedProblems& problems)
{
    QStringList lines;
    for (const TFeedProblem& problem : problems.Kept())
        lines.append(FeedProblemMessage(problem));
    if (problems.Total() > problems.Kept().size())
        lines.append(MoreProblemsMessage(problems.Total() - problems.Kept().size()));
    return lines;
}

QString ImportNoteMessage(const TImportNote& note)
{
    QStringList arguments = MessageArguments(note.Values);
    if (note.Kind == TNoteKind::Clamped)
        for (qsizetype i = 1; i < arguments.size(); ++i)
            arguments[i] = LocalNumber(arguments[i]);
    arguments.prepend(QString::fromStdString(note.Route));
    return Filled(Translated(NoteText(note.Kind)), arguments);
}

}  // namespace Mivel
