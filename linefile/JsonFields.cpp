/*
 * Reads typed values out of Qt's JSON objects and turns each mismatch into a problem with its
 * path. The typed readers of TJsonFields share Typed, which tells a missing field from one of the
 * wrong type, and then convert what it let through. Problems go to the caller's list, which
 * TJsonFields holds by reference, so the list must outlive it.
 */
#include "linefile/JsonFields.h"

#include <QJsonDocument>

#include <algorithm>
#include <array>

namespace Mivel {

std::string JsonTypeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return "boolean";
    case QJsonValue::Double:
        return "number";
    case QJsonValue::String:
        return "string";
    case QJsonValue::Array:
        return "array";
    case QJsonValue::Object:
        return "object";
    case QJsonValue::Null:
    // An absent value is named like a null one; Typed sorts absent fields out before it names the
    // value found.
    case QJsonValue::Undefined:
        break;
    }
    return "null";
}

std::optional<QJsonObject> ObjectItem(const QJsonValue& value, const std::string& path, TProblemList& problems)
{
    if (!value.isObject()) {
        problems.Add(TLineFileProblemKind::WrongType, path, {"object", JsonTypeName(value)});
        return std::nullopt;
    }
    return value.toObject();
}

std::optional<std::pair<double, double>> NumberPair(const QJsonValue& value, const std::string& path,
                                                    const char* expected, TProblemList& problems)
{
    if (!value.isArray()) {
        problems.Add(TLineFileProblemKind::WrongType, path, {expected, JsonTypeName(value)});
        return std::nullopt;
    }
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2) {
        problems.Add(TLineFileProblemKind::WrongLength, path, {std::to_string(pair.size()), "2"});
        return std::nullopt;
    }
    // Both items are tested before giving up, so that a pair of a string and a null adds two
    // problems, at items 0 and 1.
    bool numbers = true;
    for (qsizetype i = 0; i < 2; ++i) {
        if (!pair[i].isDouble()) {
            problems.Add(TLineFileProblemKind::WrongType, ItemPath(path, i), {"number", JsonTypeName(pair[i])});
            numbers = false;
        }
    }
    if (!numbers)
        return std::nullopt;
    return std::pair(pair[0].toDouble(), pair[1].toDouble());
}

std::vector<TExtraField> UnknownFields(const QJsonObject& object, std::initializer_list<const char*> known)
{
    std::vector<TExtraField> extra;
    // QJsonObject runs through its keys in sorted order, which gives the order TExtraField
    // promises.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (std::any_of(known.begin(), known.end(), [&key](const char* name) { return key == QLatin1String(name); }))
            continue;
        // A value alone is no document: it is written inside an array, which
        // is then taken off.
        const QByteArray text = QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact);
        // The first and last characters are the array's brackets: [12] leaves 12.
        extra.push_back({key.toStdString(), text.mid(1, text.size() - 2).toStdString()});
    }
    return extra;
}

TJsonFields::TJsonFields(QJsonObject object, std::string path, TProblemList& problems)
    : Object(std::move(object)), ObjectPath(std::move(path)), Problems(problems)
{
}

std::optional<QJsonValue> TJsonFields::Typed(const char* key, QJsonValue::Type type, TPresence presence)
{
    const QJsonValue value = Value(key);
    // A QJsonValue made from a type alone holds that type's default value, which is enough to name
    // the type in a problem.
    const std::string expected = JsonTypeName(QJsonValue(type));
    // Being optional excuses only an absent field. One that is there as null has the type Null and
    // is told as a wrong type below, optional or not.
    if (value.isUndefined()) {
        if (presence == TPresence::Required)
            Problems.Add(TLineFileProblemKind::Missing, Path(key), {expected});
        return std::nullopt;
    }
    if (value.type() != type) {
        Problems.Add(TLineFileProblemKind::WrongType, Path(key), {expected, JsonTypeName(value)});
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> TJsonFields::String(const char* key, TPresence presence)
{
    const std::optional<QJsonValue> value = Typed(key, QJsonValue::String, presence);
    // Typed has checked the type, so toString cannot fall back to Qt's default of an empty string.
    return value ? std::optional(value->toString().toStdString()) : std::nullopt;
}

std::optional<double> TJsonFields::Number(const char* key, TPresence presence)
{
    const std::optional<QJsonValue> value = Typed(key, QJsonValue::Double, presence);
    return value ? std::optional(value->toDouble()) : std::nullopt;
}

std::optional<bool> TJsonFields::Boolean(const char* key)
{
    const std::optional<QJsonValue> value = Typed(key, QJsonValue::Bool, TPresence::Optional);
    return value ? std::optional(value->toBool()) : std::nullopt;
}

std::optional<QJsonArray> TJsonFields::Array(const char* key, TPresence presence)
{
    const std::optional<QJsonValue> value = Typed(key, QJsonValue::Array, presence);
    return value ? std::optional(value->toArray()) : std::nullopt;
}

}  // namespace Mivel
