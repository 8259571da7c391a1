/*
 * Turns a problem found in a line file into one translated line for the user. LineFileMessage puts
 * the place first, then the sentence that Sentence picks by the problem's kind. The values reach
 * it as plain strings whose meaning depends on their position, so each case relies on the order in
 * which the problem was filled in. Texts are looked up at each call, so they follow the
 * translators installed by then.
 */
#include "LineFileMessages.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using Kind = TLineFileProblemKind;

// The context has to be the one the table below marks its phrases with, or the lookup misses; a
// text without a translation comes back as written.
QString Tr(const char* text)
{
    return QCoreApplication::translate("LineFileMessages", text);
}

// What a JSON type is called in a sentence, by the reader's names for them.
struct TTypePhrase {
    const char* Type;
    const char* Phrase;
};

// QT_TRANSLATE_NOOP only marks a phrase for the translation tools and leaves it in English, as a
// constexpr table needs; TypePhrase translates it when it is used.
constexpr TTypePhrase TypePhrases[] = {
    {"null", QT_TRANSLATE_NOOP("LineFileMessages", "null")},
    {"boolean", QT_TRANSLATE_NOOP("LineFileMessages", "true or false")},
    {"number", QT_TRANSLATE_NOOP("LineFileMessages", "a number")},
    {"string", QT_TRANSLATE_NOOP("LineFileMessages", "a string")},
    {"array", QT_TRANSLATE_NOOP("LineFileMessages", "an array")},
    {"object", QT_TRANSLATE_NOOP("LineFileMessages", "an object")},
    {"point", QT_TRANSLATE_NOOP("LineFileMessages", "a point [x, y]")},
    {"size", QT_TRANSLATE_NOOP("LineFileMessages", "a size [width, height]")},
};

QString TypePhrase(const QString& type)
{
    for (const TTypePhrase& phrase : TypePhrases)
        if (type == QLatin1String(phrase.Type))
            return Tr(phrase.Phrase);
    // A type the table does not list is shown under its own name, untranslated.
    return type;
}

QString NoSuchVertex(const QStringList& values)
{
    // The second value is the number of vertices, not the last index: 5 gives "from 0 to 4". Zero
    // has its own sentence, as the range would otherwise read "from 0 to -1"; a missing or
    // unreadable count also converts to 0.
    const qlonglong count = values.value(1).toLongLong();
    if (count == 0)
        return Tr("there is no vertex %1; this line has no vertices.").arg(values.value(0));
    return Tr("there is no vertex %1; this line's vertices are numbered from 0 to %2.")
        .arg(values.value(0))
        .arg(count - 1);
}

// The sentence, with the values it names put in.
QString Sentence(Kind kind, const QStringList& values)
{
    // QStringList::value gives an empty string for an index past the end, so a problem with too
    // few values leaves a gap in its sentence instead of reading out of bounds.
    const auto v = [&values](qsizetype i) { return values.value(i); };
    switch (kind) {
    case Kind::CannotRead:
        return Tr("cannot be read: %1.").arg(v(0));
    case Kind::TooLarge:
        return Tr("too large for a line file; it must be at most %1 bytes.").arg(v(0));
    case Kind::NotJson:
        return Tr("not valid JSON (%1); a line file is a JSON object in UTF-8.").arg(v(0));
    case Kind::NotAnObject:
        return Tr("not a JSON object; a line file is one object, { ... }.");
    case Kind::WrongVersion:
        // Both values go into one arg call, which fills the places in a single pass; with chained
        // calls, a "%2" inside the first value would be taken for a place to fill. The cases below
        // that quote names or paths from the user depend on this too.
        return Tr("version %1 is not known; this program reads version %2.").arg(v(0), v(1));
    case Kind::Missing:
        return Tr("missing; it must be %1.").arg(TypePhrase(v(0)));
    case Kind::WrongType:
        // The required type comes first in the values and the one found second, the reverse of the
        // sentence's order.
        return Tr("%1 is given; it must be %2.").arg(TypePhrase(v(1)), TypePhrase(v(0)));
    case Kind::WrongLength:
        return Tr("the array's length is %1; it must be %2.").arg(v(0), v(1));
    case Kind::OutOfRange:
        return Tr("%1 is out of range; it must be a number from %2 to %3.").arg(v(0), v(1), v(2));
    case Kind::OutOfWholeRange:
        return Tr("%1 is out of range; it must be a whole number from %2 to %3.").arg(v(0), v(1), v(2));
    case Kind::OutOfPositiveRange:
        return Tr("%1 is out of range; it must be above 0 and at most %2.").arg(v(0), v(1));
    case Kind::TooFewVertices:
        return Tr("too few vertices (%1); this line needs at least %2.").arg(v(0), v(1));
    case Kind::RepeatedVertex:
        return Tr("vertex %1 is the same point as vertex %2, next to it on the path; "
                  "consecutive vertices must differ.")
            .arg(v(0), v(1));
    case Kind::OutsideMap:
        return Tr("(%1, %2) is outside the map; x must be from 0 to %3 and y from 0 to %4.")
            .arg(v(0), v(1), v(2), v(3));
    case Kind::NoSuchVertex:
        return NoSuchVertex(values);
    case Kind::RepeatedStation:
        return Tr("vertex %1 already has a station, %2; a vertex holds one station at most.").arg(v(0), v(1));
    case Kind::RepeatedCode:
        return Tr("the code \"%1\" is already that of %2; each line's code must be its own.").arg(v(0), v(1));
    case Kind::BadCode:
        return Tr("\"%1\" is not a code; a code is one to three letters, A to Z or a to z.").arg(v(0));
    case Kind::UnknownColour:
        return Tr("\"%1\" is not a colour; give a colour's name, such as \"red\", or #rrggbb.").arg(v(0));
    case Kind::MapCannotRead:
        return Tr("the picture \"%1\" cannot be read: %2.").arg(v(0), v(1));
    case Kind::MapNotPicture:
        return Tr("\"%1\" is not a picture that can be read (%2); give a PNG, JPEG or BMP picture.").arg(v(0), v(1));
    case Kind::MapTooLarge:
        return Tr("the picture \"%1\" is %2 x %3 pixels; a map may be at most %4 pixels a side.")
            .arg(v(0), v(1), v(2), v(3));
    case Kind::MapAndSize:
        return Tr("both \"map\" and \"size\" are given; give one of them: a picture, or the size of a plain "
                  "background.");
    case Kind::NeitherMapNorSize:
        return Tr("neither \"map\" nor \"size\" is given; give one of them: a picture, or the size of a plain "
                  "background.");
    case Kind::TooManyLines:
        return Tr("%1 lines are too many; a file may hold at most %2.").arg(v(0), v(1));
    case Kind::NoLines:
        return Tr("no lines are given; a file needs at least one.");
    }
    // The switch has no default, so a compiler can warn when a new kind lacks its case; a value
    // outside the enumeration ends here, with an empty sentence.
    return {};
}

}  // namespace

QString LineFileMessage(const TLineFileProblem& problem, const QString& path)
{
    QStringList values;
    for (const std::string& value : problem.Values)
        values.append(QString::fromStdString(value));
    QString place = path;
    if (problem.Line > 0)
        place += QStringLiteral(":%1:%2").arg(problem.Line).arg(problem.Column);
    else if (!problem.Field.empty())
        place += QStringLiteral(": ") + QString::fromStdString(problem.Field);
    return place + QStringLiteral(": ") + Sentence(problem.Kind, values);
}
