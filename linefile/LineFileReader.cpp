#include "linefile/LineFileReader.h"

#include "files/RegularFile.h"
#include "line/LineFileLimits.h"
#include "linefile/JsonFields.h"
#include "linefile/LineFileCheck.h"
#include "linefile/LineFileJson.h"
#include "linefile/LineFileLines.h"
#include "linefile/LineFileMap.h"
#include "linefile/LineFileTrips.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cstdint>
#include <memory>

namespace Mivel {

namespace {

// Far beyond any line file of headways, small enough to read into memory at
// once; a timetable may be larger.
constexpr std::int64_t MaxFileBytes = std::int64_t{16} << 20;

// Builds the outcome of a fault that ends the reading: one problem and no file. Line and Column
// stay 0, meaning no place in the text; SyntaxError fills them in afterwards.
TLineFileLoad Refused(TLineFileProblemKind kind, std::vector<std::string> values = {}, std::string field = {})
{
    TLineFileLoad load;
    load.Problems.push_back({kind, std::move(field), 0, 0, std::move(values)});
    return load;
}

// The line and column, from 1, of the byte at `offset` of UTF-8 text,
// counting characters, not bytes; a byte order mark takes no column.
TLineFileLoad SyntaxError(const QByteArray& text, const QJsonParseError& error)
{
    const QByteArray before = text.left(error.offset);
    // With no newline before the error lastIndexOf gives -1, so the line starts at 0.
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    qsizetype from = lineStart;
    if (lineStart == 0 && before.startsWith("\xEF\xBB\xBF"))
        from = 3;
    int column = 1;
    for (qsizetype i = from; i < before.size(); ++i)
        if ((static_cast<unsigned char>(before[i]) & 0xC0) != 0x80)
            ++column;
    TLineFileLoad load = Refused(TLineFileProblemKind::NotJson, {error.errorString().toStdString()});
    load.Problems.front().Line = static_cast<int>(before.count('\n')) + 1;
    load.Problems.front().Column = column;
    return load;
}

// The map: a picture, not yet decoded, or a plain background of a size.
struct TMapSource {
    std::unique_ptr<TMapPicture> Picture;
    QSize Size;  // invalid when unknown
};

// Nothing known when "map" and "size" are both given, neither, or wrong.
TMapSource ReadMap(TJsonFields& fields, const std::string& lineFilePath, std::string& mapPath, TProblemList& problems)
{
    const bool hasMap = fields.Has("map");
    const bool hasSize = fields.Has("size");
    if (hasMap == hasSize) {
        problems.Add(hasMap ? TLineFileProblemKind::MapAndSize : TLineFileProblemKind::NeitherMapNorSize, {});
        return {};
    }
    if (hasMap) {
        const std::optional<std::string> map = fields.String("map", TPresence::Required);
        if (!map)
            return {};
        mapPath = ResolveMapPath(lineFilePath, *map);
        std::unique_ptr<TMapPicture> picture = TMapPicture::Open(mapPath, problems);
        const QSize size = picture ? picture->Size() : QSize();
        return {std::move(picture), size};
    }
    const auto size = NumberPair(fields.Value("size"), "size", "size", problems);
    if (!size)
        return {};
    const bool fits = CheckMapSide(size->first, 0, problems);
    if (!(CheckMapSide(size->second, 1, problems) && fits))
        return {};
    return {nullptr, QSize(static_cast<int>(size->first), static_cast<int>(size->second))};
}

std::vector<TFileLine> ReadLines(TJsonFields& fields, std::optional<QSize> mapSize, int version,
                                 const std::vector<const rapidjson::Value*>& trips, TProblemList& problems)
{
    std::vector<TFileLine> lines;
    const std::optional<QJsonArray> array = fields.Array("lines", TPresence::Required);
    if (!array)
        return lines;
    CheckLineCount(static_cast<std::size_t>(array->size()), version, problems);
    std::vector<std::string> paths;
    for (qsizetype i = 0; i < array->size(); ++i) {
        const std::string path = ItemPath("lines", i);
        if (const std::optional<QJsonObject> object = ObjectItem(array->at(i), path, problems)) {
            lines.push_back(ReadFileLine(*object, path, mapSize, version,
                                         static_cast<std::size_t>(i) < trips.size() ? trips[static_cast<std::size_t>(i)] : nullptr,
                                         problems));
            paths.push_back(path);
        }
    }
    AssignLineCodes(lines, paths, problems);
    return lines;
}

TLineFileLoad ReadDocument(const TLineFileJson& json, const std::string& path)
{
    const QJsonObject& document = json.Document;
    TProblemList problems;
    TJsonFields fields(document, {}, problems);
    const std::optional<double> version = fields.Number("mivel", TPresence::Required);
    // Another version's fields may mean anything: nothing more is checked.
    if (version && *version != LineFileVersion && *version != TimetableVersion)
        return Refused(TLineFileProblemKind::WrongVersion,
                       {NumberText(*version), std::to_string(LineFileVersion), std::to_string(TimetableVersion)},
                       fields.Path("mivel"));

    TLineFile file;
    file.Version = version ? static_cast<int>(*version) : LineFileVersion;
    file.Name = fields.String("name", TPresence::Required).value_or(std::string());
    if (file.Version >= TimetableVersion) {
        if (const std::optional<std::string> clock = fields.String("clock", TPresence::Optional))
            file.Clock = ReadTimeText(*clock, fields.Path("clock"), problems).value_or(0);
        if (const std::optional<std::string> day = fields.String("day", TPresence::Optional))
            file.Day = ReadDayText(*day, fields.Path("day"), problems);
        file.Extra = UnknownFields(document, {"mivel", "name", "map", "size", "lines", "clock", "day"});
    } else {
        // A version-1 file keeps what a later version adds as fields it does
        // not know.
        file.Extra = UnknownFields(document, {"mivel", "name", "map", "size", "lines"});
    }
    TMapSource map = ReadMap(fields, path, file.MapPath, problems);
    const std::optional<QSize> mapSize = map.Size.isValid() ? std::optional(map.Size) : std::nullopt;
    file.Lines = ReadLines(fields, mapSize, file.Version, json.LineTrips, problems);

    // The picture is decoded last, for a file found sound.
    std::optional<QImage> image;
    if (problems.Empty())
        image = map.Picture ? map.Picture->Decode(problems) : PlainMap(map.Size);
    TLineFileLoad load;
    if (!problems.Empty()) {
        load.Problems = problems.Take();
        return load;
    }
    file.MapWidth = image->width();
    file.MapHeight = image->height();
    load.File = std::move(file);
    load.Map = std::move(*image);
    return load;
}

// Whether text that is not sound JSON still names the version of
// timetables at its start, so that its syntax error is told rather than its
// size.
bool NamesTimetableVersion(const QByteArray& text)
{
    static const QRegularExpression Version(QStringLiteral(R"(^\s*\x{FEFF}?\s*\{\s*"mivel"\s*:\s*2(?![0-9.eE]))"));
    return Version.match(QString::fromUtf8(text.left(256))).hasMatch();
}

TLineFileLoad ReadLineFileAt(const std::string& path)
{
    const TRegularFile file(path);
    if (!file.IsOpen())
        return Refused(TLineFileProblemKind::CannotRead, {file.Error()});
    if (file.Size() > MaxTimetableFileBytes)
        return Refused(TLineFileProblemKind::TooLarge, {std::to_string(MaxTimetableFileBytes)});
    // Only a timetable may be larger than a file of headways: anything else
    // that large is refused for its size, whatever it holds.
    const bool large = file.Size() > MaxFileBytes;
    QByteArray text = file.ReadAll();
    if (!large && text.trimmed().isEmpty())
        return Refused(TLineFileProblemKind::Empty);
    const TLineFileJsonParse parse = ParseLineFileJson(text);
    if (large && !(parse.Json ? parse.Json->Document.value(QLatin1String("mivel")) == QJsonValue(TimetableVersion)
                              : NamesTimetableVersion(text)))
        return Refused(TLineFileProblemKind::TooLarge, {std::to_string(MaxFileBytes)});
    if (parse.Error.error != QJsonParseError::NoError)
        return SyntaxError(text, parse.Error);
    if (parse.NotAnObject || !parse.Json)
        return Refused(TLineFileProblemKind::NotAnObject);
    text = QByteArray();  // held no longer than it is needed
    return ReadDocument(*parse.Json, path);
}

}  // namespace

TLineFileLoad ReadLineFile(const std::string& path)
{
    TLineFileLoad load = ReadLineFileAt(path);
    load.Path = path;
    return load;
}

// A failure to open or to decode leaves Picture a null image, and the reason is in Problems.
TMapPictureLoad ReadMapPicture(const std::string& path)
{
    TProblemList problems;
    TMapPictureLoad load;
    if (std::unique_ptr<TMapPicture> picture = TMapPicture::Open(path, problems))
        if (std::optional<QImage> image = picture->Decode(problems))
            load.Picture = std::move(*image);
    load.Problems = problems.Take();
    return load;
}

}  // namespace Mivel
