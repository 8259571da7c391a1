/*
 * Turns a problem found in a line file into a sentence for the user, in the program's language.
 * The problem's kind picks an English sentence with numbered places, which is translated first and
 * filled afterwards, so a translation may put the values in another order. The values are prepared
 * apart from the sentence: type names become phrases, counts become last indexes and numbers are
 * put in local form. Sentence and values meet only by position, so a change to the order in which
 * the reader gives a kind's values must be matched here. The place in the file is put in front at
 * the end.
 */
#include "linefile/LineFileMessages.h"

#include "language/MessageText.h"

#include <QCoreApplication>
#include <QStringList>

namespace Mivel {

namespace {

using TKind = TLineFileProblemKind;

// What a JSON type is called in a sentence, by the reader's names for them.
struct TTypePhrase {
    // Compared with the problem's value and not shown when it matches, so it is not marked for
    // translation.
    const char* Type;
    const char* Phrase;
};

// The last three are not JSON types but shapes the reader asks for: ReadVertices, for one, names
// "point" as what it wants. QT_TRANSLATE_NOOP only marks a text for the translation tools and
// leaves it as it is; the lookup happens in Translated.
constexpr TTypePhrase TypePhrases[] = {
    {"null", QT_TRANSLATE_NOOP("LineFileMessages", "null")},
    {"boolean", QT_TRANSLATE_NOOP("LineFileMessages", "true or false")},
    {"number", QT_TRANSLATE_NOOP("LineFileMessages", "a number")},
    {"string", QT_TRANSLATE_NOOP("LineFileMessages", "a string")},
    {"array", QT_TRANSLATE_NOOP("LineFileMessages", "an array")},
    {"object", QT_TRANSLATE_NOOP("LineFileMessages", "an object")},
    {"point", QT_TRANSLATE_NOOP("LineFileMessages", "a point [x, y]")},
    {"size", QT_TRANSLATE_NOOP("LineFileMessages", "a size [width, height]")},
    {"stop", QT_TRANSLATE_NOOP("LineFileMessages", "a stop [station, arrive, depart]")},
};

// The context must be the same "LineFileMessages" as in the QT_TRANSLATE_NOOP marks, or the lookup
// finds no translation and gives the English back.
QString Translated(const char* text)
{
    return QCoreApplication::translate("LineFileMessages", text);
}

QString TypePhrase(const QString& type)
{
    for (const TTypePhrase& phrase : TypePhrases)
        if (type == QLatin1String(phrase.Type))
            return Translated(phrase.Phrase);
    // A name not in the table is shown as it came, untranslated, so a new type name in the reader
    // needs an entry above.
    return type;
}

// The sentence, in English; %1, %2 ... stand for the problem's values, in
// the order the reader gives them, but for the types in Missing and
// WrongType, which stand for their phrases, and for NoSuchVertex's vertex
// count and NoSuchStation's station count, which stand for the last index.
const char* SentenceText(const TLineFileProblem& problem)
{
    // Each text must be a literal inside its mark, since the translation tools collect them from
    // the source. Being literals, they also outlive the call, so a bare pointer can be returned.
    switch (problem.Kind) {
    case TKind::CannotRead:
        return QT_TRANSLATE_NOOP("LineFileMessages", "cannot be read: %1.");
    case TKind::TooLarge:
        return QT_TRANSLATE_NOOP("LineFileMessages", "too large for a line file; it must be at most %1 bytes.");
    case TKind::Empty:
        return QT_TRANSLATE_NOOP("LineFileMessages", "empty; a line file is a JSON object in UTF-8.");
    case TKind::NotJson:
        return QT_TRANSLATE_NOOP("LineFileMessages", "not valid JSON (%1); a line file is a JSON object in UTF-8.");
    case TKind::NotAnObject:
        return QT_TRANSLATE_NOOP("LineFileMessages", "not a JSON object; a line file is one object, { ... }.");
    case TKind::WrongVersion:
        return QT_TRANSLATE_NOOP("LineFileMessages", "version %1 is not known; this program reads versions %2 and %3.");
    case TKind::Missing:
        return QT_TRANSLATE_NOOP("LineFileMessages", "missing; it must be %1.");
    case TKind::WrongType:
        // The wanted type is the first value and the given one the second, the reverse of the
        // sentence: "number" and "string" make "a string is given; it must be a number."
        return QT_TRANSLATE_NOOP("LineFileMessages", "%2 is given; it must be %1.");
    case TKind::WrongLength:
        return QT_TRANSLATE_NOOP("LineFileMessages", "the array's length is %1; it must be %2.");
    case TKind::OutOfRange:
        return QT_TRANSLATE_NOOP("LineFileMessages", "%1 is out of range; it must be a number from %2 to %3.");
    case TKind::OutOfWholeRange:
        return QT_TRANSLATE_NOOP("LineFileMessages", "%1 is out of range; it must be a whole number from %2 to %3.");
    case TKind::OutOfPositiveRange:
        // Takes only the upper limit, as the lower one, 0, is itself not allowed; the two ranges
        // above include both their ends.
        return QT_TRANSLATE_NOOP("LineFileMessages", "%1 is out of range; it must be above 0 and at most %2.");
    case TKind::TooFewVertices:
        return QT_TRANSLATE_NOOP("LineFileMessages", "too few vertices (%1); this line needs at least %2.");
    case TKind::RepeatedVertex:
        return QT_TRANSLATE_NOOP("LineFileMessages", "vertex %1 is the same point as vertex %2, next to it on the "
                                                     "path; consecutive vertices must differ.");
    case TKind::TooShort:
        return QT_TRANSLATE_NOOP("LineFileMessages", "the path is %1 pixels long; it must be at least 1 pixel long.");
    case TKind::OutsideMap:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "(%1, %2) is outside the map; x must be from 0 to %3 and y from 0 to %4.");
    case TKind::NoSuchVertex:
        // Without this case a line with no vertices would be told that they run from 0 to -1. The
        // test reads the problem's own value, the count, before Arguments takes one from it.
        if (problem.Values.size() > 1 && problem.Values[1] == "0")
            return QT_TRANSLATE_NOOP("LineFileMessages", "there is no vertex %1; this line has no vertices.");
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "there is no vertex %1; this line's vertices are numbered from 0 to %2.");
    case TKind::RepeatedStation:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "vertex %1 already has a station, %2; a vertex holds one station at most.");
    case TKind::RepeatedCode:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "the code \"%1\" is already that of %2; each line's code must be its own.");
    // The rule for codes of letters only; BadTimetableCode below is its counterpart for codes that
    // may hold digits and a fourth character.
    case TKind::BadCode:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "\"%1\" is not a code; a code is one to three letters, A to Z or a to z.");
    case TKind::UnknownColour:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "\"%1\" is not a colour; give a colour's name, such as \"red\", or #rrggbb.");
    case TKind::MapCannotRead:
        return QT_TRANSLATE_NOOP("LineFileMessages", "the picture \"%1\" cannot be read: %2.");
    case TKind::MapNotPicture:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "\"%1\" is not a picture that can be read (%2); give a PNG, JPEG or BMP picture.");
    case TKind::MapTooLarge:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "the picture \"%1\" is %2 x %3 pixels; a map may be at most %4 pixels a side.");
    case TKind::MapAndSize:
        return QT_TRANSLATE_NOOP("LineFileMessages", "both \"map\" and \"size\" are given; give one of them: a "
                                                     "picture, or the size of a plain background.");
    case TKind::NeitherMapNorSize:
        return QT_TRANSLATE_NOOP("LineFileMessages", "neither \"map\" nor \"size\" is given; give one of them: a "
                                                     "picture, or the size of a plain background.");
    case TKind::TooManyLines:
        return QT_TRANSLATE_NOOP("LineFileMessages", "%1 lines are too many; a file may hold at most %2.");
    case TKind::NoLines:
        return QT_TRANSLATE_NOOP("LineFileMessages", "no lines are given; a file needs at least one.");
    case TKind::BadTimetableCode:
        return QT_TRANSLATE_NOOP("LineFileMessages", "\"%1\" is not a code; a code is one to four letters and "
                                                     "digits, A to Z, a to z or 0 to 9.");
    case TKind::NotATime:
        return QT_TRANSLATE_NOOP("LineFileMessages", "\"%1\" is not a time; a time is H:MM:SS or HH:MM:SS.");
    case TKind::HoursOutOfRange:
        // The highest hour comes as a value, while the limits for minutes and seconds are written
        // into their sentences.
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "the hours of \"%1\" are out of range; they must be from 0 to %2.");
    case TKind::MinutesOutOfRange:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "the minutes of \"%1\" are out of range; they must be from 00 to 59.");
    case TKind::SecondsOutOfRange:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "the seconds of \"%1\" are out of range; they must be from 00 to 59.");
    case TKind::TimeOutOfRange:
        // The limits are fixed text here: 47:59:59 is 172799 seconds, so 172800 is the first whole
        // number too large. If the range changes, the sentence and its translations must change
        // too.
        return QT_TRANSLATE_NOOP("LineFileMessages", "%1 seconds is not a time of the service day; a time must be "
                                                     "from 00:00:00 to 47:59:59.");
    case TKind::BadDay:
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "\"%1\" is not a day; a day is YYYY-MM-DD, a date that exists.");
    case TKind::HeadwayWithTrips:
        return QT_TRANSLATE_NOOP("LineFileMessages", "\"%1\" is given beside \"trips\"; a line runs either its "
                                                     "trips or trains at a headway, not both.");
    case TKind::NoTrips:
        return QT_TRANSLATE_NOOP("LineFileMessages", "no trips are given; give at least one, or leave \"trips\" "
                                                     "out for trains at a headway.");
    case TKind::TooManyTrips:
        return QT_TRANSLATE_NOOP("LineFileMessages", "%1 trips are too many; a line may hold at most %2.");
    case TKind::TooFewStops:
        return QT_TRANSLATE_NOOP("LineFileMessages", "too few stops (%1); a trip needs at least %2.");
    case TKind::BadDir:
        return QT_TRANSLATE_NOOP("LineFileMessages", "%1 is not a direction; it must be 1 or -1.");
    case TKind::DirOnOpenLine:
        return QT_TRANSLATE_NOOP("LineFileMessages", "a direction of %1 on a line that is not a loop; on an open "
                                                     "line the stops give the trip's way: leave \"dir\" out.");
    case TKind::NoSuchStation:
        // As for NoSuchVertex: a count of 0 has no last index to name.
        if (problem.Values.size() > 1 && problem.Values[1] == "0")
            return QT_TRANSLATE_NOOP("LineFileMessages", "there is no station %1; this line has no stations.");
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "there is no station %1; this line's stations are numbered from 0 to %2.");
    case TKind::ArriveAfterDepart:
        // Here and in the next kind the arrival is the first value and the departure the second;
        // this one compares the two times of one stop, the next one those of neighbouring stops.
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "the train arrives at %1, after it leaves at %2; it must arrive before it leaves.");
    case TKind::ArriveBeforeLeaving:
        return QT_TRANSLATE_NOOP("LineFileMessages", "the train arrives at %1, before it leaves the stop before at "
                                                     "%2; it must arrive after it leaves the stop before.");
    case TKind::RepeatedStop:
        return QT_TRANSLATE_NOOP("LineFileMessages", "the stop before is at station %1 too; two stops in a row "
                                                     "must be at different stations.");
    case TKind::TurnsBack:
        // The third value is the trip's direction, which only chooses the sentence and is not
        // shown. With "4", "3" and "-1" the text says that station 4 is not nearer vertex 0 than
        // station 3; any other direction, or none, gives the sentence for trips away from vertex
        // 0.
        if (problem.Values.size() > 2 && problem.Values[2] == "-1")
            return QT_TRANSLATE_NOOP("LineFileMessages",
                                     "station %1 is not nearer vertex 0 than station %2, the stop before; this "
                                     "trip runs towards vertex 0 and may not turn back.");
        return QT_TRANSLATE_NOOP("LineFileMessages",
                                 "station %1 is not further along the path than station %2, the stop before; "
                                 "this trip runs away from vertex 0 and may not turn back.");
    }
    // Reached only by a kind with no case above. The switch has no default, so that compilers
    // which warn of unhandled enumerators can point out a new kind.
    return "";
}

QStringList Arguments(const TLineFileProblem& problem)
{
    // The three steps below work on this copy, so the problem keeps its raw values, which
    // SentenceText also tests.
    QStringList arguments = MessageArguments(problem.Values);
    // Both kinds hold nothing but type names, so every value can go through the table.
    if (problem.Kind == TKind::Missing || problem.Kind == TKind::WrongType)
        for (QString& argument : arguments)
            argument = TypePhrase(argument);
    // A count of 5 becomes 4, the last index: "numbered from 0 to 4". This must come before
    // LocalNumber, because toLongLong reads plain digits and gives 0 for a number with group
    // separators. A count of 0 becomes -1, but the sentence chosen for it has no place for that
    // value.
    if ((problem.Kind == TKind::NoSuchVertex || problem.Kind == TKind::NoSuchStation) && arguments.size() > 1)
        arguments[1] = QString::number(arguments[1].toLongLong() - 1);
    // The kinds whose values are all numbers the reader wrote.
    switch (problem.Kind) {
    case TKind::WrongVersion:
    case TKind::OutOfRange:
    case TKind::OutOfWholeRange:
    case TKind::OutOfPositiveRange:
    case TKind::TooShort:
    case TKind::OutsideMap:
    case TKind::NoSuchVertex:
    case TKind::TimeOutOfRange:
    case TKind::TooManyTrips:
    case TKind::TooFewStops:
    case TKind::BadDir:
    case TKind::DirOnOpenLine:
    case TKind::NoSuchStation:
        // Kinds that carry text are left out of the list above, such as MapTooLarge, whose first
        // value is the picture's name; their numbers are shown as the reader wrote them.
        for (QString& argument : arguments)
            argument = LocalNumber(argument);
        break;
    default:
        break;
    }
    return arguments;
}

}  // namespace

// Puts together the place and the sentence. A problem with values "object" and "number" in field
// "lines[0]" of net.json reads "net.json: lines[0]: a number is given; it must be an object."
QString LineFileMessage(const TLineFileProblem& problem, const QString& path)
{
    QString place = path;
    // Line numbers start at 1, so 0 means that the problem has no position in the text. A position
    // wins over a field, as in "net.json:3:14"; with neither, the path stands alone.
    if (problem.Line > 0)
        place += QStringLiteral(":%1:%2").arg(problem.Line).arg(problem.Column);
    else if (!problem.Field.empty())
        place += QStringLiteral(": ") + QString::fromStdString(problem.Field);
    // The place is joined on after the sentence is filled, so a "%1" in a path or field name is
    // not taken for a place to fill.
    return place + QStringLiteral(": ") + Filled(Translated(SentenceText(problem)), Arguments(problem));
}

QString InternalLineFileFaultMessage(const TLineFileProblem& problem, const QString& name)
{
    // The whole message for the problem, already translated and with `name` where the path would
    // stand, becomes the single value in the brackets.
    return Filled(Translated(QT_TRANSLATE_NOOP("LineFileMessages",
                                               "internal error: the line file made is not valid (%1); nothing was "
                                               "written. Please report this fault.")),
                  {LineFileMessage(problem, name)});
}

}  // namespace Mivel
