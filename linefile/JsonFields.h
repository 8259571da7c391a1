#pragma once

#include "linefile/LineFileReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Mivel {

// The JSON type of a value: "null", "boolean", "number", "string", "array"
// or "object".
std::string JsonTypeName(const QJsonValue& value);

// An array's item as an object, or nothing and a problem when it is not one.
std::optional<QJsonObject> ObjectItem(const QJsonValue& value, const std::string& path, TProblemList& problems);

// A pair of numbers, [x, y] or [width, height], or nothing and a problem.
// `expected` names the pair ("point" or "size") when it is not an array.
std::optional<std::pair<double, double>> NumberPair(const QJsonValue& value, const std::string& path,
                                                    const char* expected, TProblemList& problems);

// The fields of `object` not among `known`, each with its value as compact
// JSON, so that a save can write them back.
std::vector<TExtraField> UnknownFields(const QJsonObject& object, std::initializer_list<const char*> known);

enum class TPresence { Required, Optional };

// The fields of one JSON object at a path of the document. Each reader gives
// the field's value, or nothing when it is absent or of the wrong type; a
// wrong type, and a required field's absence, are added to the problems.
// Fields no reader asks for are ignored.
class TJsonFields {
public:
    TJsonFields(QJsonObject object, std::string path, TProblemList& problems);

    bool Has(const char* key) const { return Object.contains(QLatin1String(key)); }
    QJsonValue Value(const char* key) const { return Object.value(QLatin1String(key)); }
    std::string Path(const char* key) const { return FieldPath(ObjectPath, key); }

    std::optional<std::string> String(const char* key, TPresence presence);
    std::optional<double> Number(const char* key, TPresence presence);
    std::optional<bool> Boolean(const char* key);
    std::optional<QJsonArray> Array(const char* key, TPresence presence);

private:
    std::optional<QJsonValue> Typed(const char* key, QJsonValue::Type type, TPresence presence);

    QJsonObject Object;
    std::string ObjectPath;
    TProblemList& Problems;
};

}  // namespace Mivel
