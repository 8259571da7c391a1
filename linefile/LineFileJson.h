#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <rapidjson/document.h>

#include <memory>
#include <optional>
#include <vector>

namespace Mivel {

// A line file's JSON, parsed. A day of a large network holds millions of
// stops, which Qt's JSON values take seconds and gigabytes to hold: in a
// version-2 file each line's trips are kept apart as RapidJSON values, and
// the rest, which is small, is read through Qt's.
struct TLineFileJson {
    QJsonObject Document;  // each line's "trips" array stands as an empty array
    std::vector<const rapidjson::Value*> LineTrips;  // by index into "lines"; null where it has none
    std::shared_ptr<rapidjson::Document> Trips;      // holds them
};

// The document, or Qt's error where Qt's reader finds one, so that a
// syntax error is told as it always was; nothing else when the JSON is not
// an object.
struct TLineFileJsonParse {
    std::optional<TLineFileJson> Json;
    QJsonParseError Error{};
    bool NotAnObject = false;
};

TLineFileJsonParse ParseLineFileJson(const QByteArray& text);

// The JSON type of a value, as JsonTypeName tells a Qt value's.
QJsonValue ToQtJson(const rapidjson::Value& value);

}  // namespace Mivel
