/*
 * Parses a line file's text into Qt's JSON values, but keeps the trips of a timetable as RapidJSON
 * values. ParseLineFileJson tries RapidJSON first and falls back to Qt's reader, whose errors are
 * the ones given. Either way a timetable ends in the same shape: a document with its lines' trips
 * arrays emptied, a RapidJSON document that owns the trips, and LineTrips, which points into it
 * for each line, null where a line has no trips array. Those pointers hold only while that
 * document lives and its arrays stay in place.
 */
#include "linefile/LineFileJson.h"

#include "line/LineFileLimits.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cstdint>
#include <system_error>

#include <string_view>


namespace Mivel {

namespace {

const QLatin1String LinesKey("lines");
const QLatin1String TripsKey("trips");

// The last member of that name, as Qt's reader keeps a field given twice.
const rapidjson::Value* LastMember(const rapidjson::Value& object, const char* key)
{
    // The scan runs to the end instead of stopping at the first match: of two trips fields, the
    // second is the one a QJsonObject would have kept.
    const rapidjson::Value* found = nullptr;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it)
        if (std::string_view(it->name.GetString(), it->name.GetStringLength()) == key)
            found = &it->value;
    return found;
}

bool IsTimetable(const rapidjson::Value& document)
{
    const rapidjson::Value* version = LastMember(document, "mivel");
    // TExactNumbers stores numbers as doubles, so 2 and 2.0 in the text both count.
    return version && version->IsNumber() && version->GetDouble() == TimetableVersion;
}

// The document through Qt's values, each line's trips array left empty
// and pointed at in `trips`.
QJsonObject WithoutTrips(const rapidjson::Value& document, std::vector<const rapidjson::Value*>& trips)
{
    QJsonObject object;
    for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it) {
        const QString key = QString::fromUtf8(it->name.GetString(), it->name.GetStringLength());
        if (key != LinesKey || !it->value.IsArray()) {
            object.insert(key, ToQtJson(it->value));
            continue;
        }
        QJsonArray lines;
        // With lines given as an array twice, the later one replaces the earlier in object, so the
        // pointers gathered for the earlier one must go too.
        trips.clear();
        for (const rapidjson::Value& line : it->value.GetArray()) {
            const rapidjson::Value* lineTrips = line.IsObject() ? LastMember(line, "trips") : nullptr;
            if (!lineTrips || !lineTrips->IsArray()) {
                lines.append(ToQtJson(line));
                // A null keeps trips in step with lines, so that one index serves both.
                trips.push_back(nullptr);
                continue;
            }
            QJsonObject lineObject;
            for (auto field = line.MemberBegin(); field != line.MemberEnd(); ++field) {
                const QString name = QString::fromUtf8(field->name.GetString(), field->name.GetStringLength());
                // Emptied rather than left out, so that the document still shows that the line has
                // a trips array.
                lineObject.insert(name, name == TripsKey ? QJsonValue(QJsonArray()) : ToQtJson(field->value));
            }
            lines.append(lineObject);
            trips.push_back(lineTrips);
        }
        object.insert(key, lines);
    }
    return object;
}

rapidjson::Value ToRapidJson(const QJsonValue& value, rapidjson::Document::AllocatorType& allocator)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return rapidjson::Value(value.toBool());
    case QJsonValue::Double:
        return rapidjson::Value(value.toDouble());
    case QJsonValue::String: {
        const QByteArray text = value.toString().toUtf8();
        // Passing the allocator makes RapidJSON copy the bytes; without it the value would point
        // into text, which is gone once this returns.
        return rapidjson::Value(text.constData(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    }
    case QJsonValue::Array: {
        rapidjson::Value array(rapidjson::kArrayType);
        for (const QJsonValue item : value.toArray())
            array.PushBack(ToRapidJson(item, allocator), allocator);
        return array;
    }
    case QJsonValue::Object: {
        rapidjson::Value object(rapidjson::kObjectType);
        const QJsonObject from = value.toObject();
        for (auto it = from.begin(); it != from.end(); ++it) {
            const QByteArray key = it.key().toUtf8();
            object.AddMember(rapidjson::Value(key.constData(), static_cast<rapidjson::SizeType>(key.size()), allocator),
                             ToRapidJson(it.value(), allocator), allocator);
        }
        return object;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return rapidjson::Value();
}

// A document only Qt's reader takes (a number beyond a double, say): its
// trips are brought over to RapidJSON's values, so that one reader reads them.
TLineFileJson FromQtDocument(const QJsonObject& document)
{
    TLineFileJson json;
    json.Trips = std::make_shared<rapidjson::Document>(rapidjson::kArrayType);
    auto& allocator = json.Trips->GetAllocator();
    QJsonArray lines = document.value(LinesKey).toArray();
    // The same version test as IsTimetable makes. For other documents no trips are moved and
    // LineTrips stays empty.
    const bool split = document.value(QLatin1String("mivel")) == QJsonValue(TimetableVersion) &&
                       document.value(LinesKey).isArray();
    std::vector<qsizetype> withTrips;
    for (qsizetype i = 0; split && i < lines.size(); ++i) {
        QJsonObject line = lines[i].toObject();
        if (!lines[i].isObject() || !line.value(TripsKey).isArray())
            continue;
        json.Trips->PushBack(ToRapidJson(line.value(TripsKey), allocator), allocator);
        withTrips.push_back(i);
        line.insert(TripsKey, QJsonArray());
        // line is a copy, so its emptied trips reach the document only by being put back, here and
        // with the insert below.
        lines[i] = line;
    }
    json.Document = document;
    if (split) {
        json.Document.insert(LinesKey, lines);
        json.LineTrips.assign(static_cast<std::size_t>(lines.size()), nullptr);
        // Pointed at once every array is in place, where they stay.
        for (std::size_t k = 0; k < withTrips.size(); ++k)
            json.LineTrips[static_cast<std::size_t>(withTrips[k])] = &(*json.Trips)[static_cast<rapidjson::SizeType>(k)];
    }
    return json;
}

// Forwards a reader's events to a document, each number read from its text
// with std::from_chars, exactly, as Qt's reader reads it: RapidJSON 1.1's
// own conversion of long numbers has faults.
class TExactNumbers {
public:
    explicit TExactNumbers(rapidjson::Document& document) : Document(document) {}

    bool Null() { return Document.Null(); }
    bool Bool(bool value) { return Document.Bool(value); }
    // Under the numbers-as-strings flag the reader sends numbers to RawNumber; these five complete
    // the handler it is compiled against.
    bool Int(int value) { return Document.Int(value); }
    bool Uint(unsigned value) { return Document.Uint(value); }
    bool Int64(std::int64_t value) { return Document.Int64(value); }
    bool Uint64(std::uint64_t value) { return Document.Uint64(value); }
    bool Double(double value) { return Document.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        double value = 0;
        // The conversion must use up the whole text. A number such as 1e999 gives an error, and
        // returning false then stops the parse, which sends the text to Qt's reader.
        const auto [end, error] = std::from_chars(text, text + length, value);
        // Beyond a double: Qt's reader tells it.
        return error == std::errc() && end == text + length && Document.Double(value);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return Document.String(text, length, copy); }
    bool StartObject() { return Document.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return Document.Key(text, length, copy); }
    bool EndObject(rapidjson::SizeType members) { return Document.EndObject(members); }
    bool StartArray() { return Document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return Document.EndArray(elements); }

private:
    rapidjson::Document& Document;
};

// Qt's reader refuses what is nested deeper than this.
constexpr int QtNestingLimit = 1024;

// levels counts the containers still allowed, value itself included: with 1, [1] passes and [[1]]
// is too deep. The search turns back once levels is used up, so its own recursion stays bounded
// however deep the text nests.
bool NestedDeeperThan(const rapidjson::Value& value, int levels)
{
    if (!value.IsArray() && !value.IsObject())
        return false;
    if (levels == 0)
        return true;
    if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray())
            if ((item.IsArray() || item.IsObject()) && NestedDeeperThan(item, levels - 1))
                return true;
        return false;
    }
    for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it)
        if ((it->value.IsArray() || it->value.IsObject()) && NestedDeeperThan(it->value, levels - 1))
            return true;
    return false;
}

}  // namespace

// Recurses once per level of nesting, so ParseLineFileJson measures the depth before it calls
// this.
QJsonValue ToQtJson(const rapidjson::Value& value)
{
    switch (value.GetType()) {
    case rapidjson::kNullType:
        return QJsonValue::Null;
    case rapidjson::kFalseType:
        return false;
    case rapidjson::kTrueType:
        return true;
    case rapidjson::kNumberType:
        // Qt's values hold no negative zero; a file saved again stays the same.
        return value.GetDouble() == 0 ? 0.0 : value.GetDouble();
    case rapidjson::kStringType:
        return QString::fromUtf8(value.GetString(), value.GetStringLength());
    case rapidjson::kArrayType: {
        QJsonArray array;
        for (const rapidjson::Value& item : value.GetArray())
            array.append(ToQtJson(item));
        return array;
    }
    case rapidjson::kObjectType: {
        QJsonObject object;
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it)
            object.insert(QString::fromUtf8(it->name.GetString(), it->name.GetStringLength()), ToQtJson(it->value));
        return object;
    }
    }
    return QJsonValue::Null;
}

TLineFileJsonParse ParseLineFileJson(const QByteArray& text)
{
    TLineFileJsonParse parse;
    // Shared because the pointers in LineTrips reach into this document, which the result must
    // keep alive.
    auto document = std::make_shared<rapidjson::Document>();
    // Qt's reader takes a byte order mark; the text's positions stay Qt's.
    const qsizetype from = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // Numbers are asked for as text for the sake of TExactNumbers, and the iterative parser keeps
    // deep nesting off the call stack. Invalid UTF-8 ends the parse as an error.
    constexpr unsigned Flags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag |
                               rapidjson::kParseIterativeFlag;
    // Populate uses the generator's result to decide whether to take over the parsed value but
    // does not return it, so the outcome is kept here as well.
    bool parsed = false;
    const auto parseText = [&](rapidjson::Document& target) {
        rapidjson::MemoryStream memory(text.constData() + from, static_cast<std::size_t>(text.size() - from));
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(memory);
        TExactNumbers handler(target);
        rapidjson::Reader reader;
        parsed = !reader.Parse<Flags>(stream, handler).IsError();
        return parsed;
    };
    document->Populate(parseText);
    // What Qt's reader would read otherwise, or refuse, it reads.
    if (parsed && document->IsObject() && !NestedDeeperThan(*document, QtNestingLimit)) {
        TLineFileJson json;
        if (IsTimetable(*document)) {
            // The pointers are gathered before the document is handed over; moving the shared
            // pointer passes on ownership while the values stay at their addresses.
            json.Document = WithoutTrips(*document, json.LineTrips);
            json.Trips = std::move(document);
        } else {
            json.Document = ToQtJson(*document).toObject();
        }
        parse.Json = std::move(json);
        return parse;
    }
    // What RapidJSON refuses, Qt's reader tells in its own words, or takes.
    const QJsonDocument qt = QJsonDocument::fromJson(text, &parse.Error);
    if (parse.Error.error != QJsonParseError::NoError)
        return parse;
    // Valid JSON with an array at its root, say, has no parse error to tell, hence a flag of its
    // own.
    if (!qt.isObject()) {
        parse.NotAnObject = true;
        return parse;
    }
    parse.Json = FromQtDocument(qt.object());
    return parse;
}

}  // namespace Mivel
