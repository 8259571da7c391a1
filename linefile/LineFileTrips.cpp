/*
 * Turns the trips of one line from rapidjson values into TTrip records, going on past a faulty
 * trip or stop to collect further problems. ReadTrips splits each trip with FieldsBesideStops: the
 * small fields go through a Qt object and TJsonFields, while ReadStop and ReadTime take the stops
 * straight from the rapidjson values. The shared problem list also steers the flow, as a trip
 * reaches CheckTrip only when reading it added nothing to the list. ReadTimeText and ReadDayText
 * serve the document's own clock and day as well.
 */
#include "linefile/LineFileTrips.h"

#include "line/ClockTime.h"
#include "line/LineFileLimits.h"
#include "line/LinePath.h"
#include "linefile/JsonFields.h"
#include "linefile/LineFileJson.h"
#include "linefile/TimetableCheck.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Mivel {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Both characters must already be known to be digits inside the text; "47" gives 4 * 10 + 7.
int TwoDigits(std::string_view text, std::size_t at)
{
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// Where a stop's problem lies: a path is made only for a problem, as a day
// of a large network holds millions of stops.
struct TStopPlace {
    // Held by reference, so the path must outlive the place, as stopsPath in ReadTrips does.
    const std::string& StopsPath;
    rapidjson::SizeType Index;
    std::string Stop() const { return ItemPath(StopsPath, Index); }
    std::string Item(int k) const { return ItemPath(Stop(), k); }
};

std::optional<std::int32_t> ReadTime(const rapidjson::Value& value, const TStopPlace& place, int k,
                                     TProblemList& problems)
{
    if (!value.IsString()) {
        problems.Add(TLineFileProblemKind::WrongType, place.Item(k), {"string", JsonTypeName(ToQtJson(value))});
        return std::nullopt;
    }
    // The length is passed along, so a zero character within the string does not cut it short.
    const std::string_view text(value.GetString(), value.GetStringLength());
    // A good time returns here before any path is built. Only refused text goes to ReadTimeText,
    // which finds the rule it breaks.
    if (const std::optional<std::int32_t> time = ParseClockTime(text))
        return time;
    return ReadTimeText(text, place.Item(k), problems);
}

// One stop, [station, arrive, depart]; nothing when any part is wrong.
std::optional<TTripStop> ReadStop(const rapidjson::Value& value, std::size_t stationCount, const TStopPlace& place,
                                  TProblemList& problems)
{
    if (!value.IsArray()) {
        problems.Add(TLineFileProblemKind::WrongType, place.Stop(), {"stop", JsonTypeName(ToQtJson(value))});
        return std::nullopt;
    }
    if (value.Size() != 3) {
        problems.Add(TLineFileProblemKind::WrongLength, place.Stop(), {std::to_string(value.Size()), "3"});
        return std::nullopt;
    }
    std::optional<int> station;
    if (!value[0].IsNumber()) {
        problems.Add(TLineFileProblemKind::WrongType, place.Item(0), {"number", JsonTypeName(ToQtJson(value[0]))});
    } else {
        const double index = value[0].GetDouble();
        // The range is tested before the cast, as converting a double that does not fit an int is
        // undefined. With 5 stations, 4 passes while 5, -1 and 2.5 are refused.
        if (index >= 0 && index < static_cast<double>(stationCount) && std::trunc(index) == index)
            station = static_cast<int>(index);
        else
            problems.Add(TLineFileProblemKind::NoSuchStation, place.Stop(),
                         {NumberText(index), std::to_string(stationCount)});
    }
    // Both times are read even when the station is wrong, so one stop can report three problems at
    // once.
    const std::optional<std::int32_t> arrive = ReadTime(value[1], place, 1, problems);
    const std::optional<std::int32_t> depart = ReadTime(value[2], place, 2, problems);
    if (!station || !arrive || !depart)
        return std::nullopt;
    return TTripStop{*station, *arrive, *depart};
}

// A trip's fields but its stops, through Qt's values, and its stops, the
// last given when they are given twice.
QJsonObject FieldsBesideStops(const rapidjson::Value& trip, const rapidjson::Value*& stops)
{
    QJsonObject fields;
    // The pointer leads into the trip's own value and is good only as long as that document lives.
    // It stays null when there is no "stops", which ReadTrips reports as missing.
    stops = nullptr;
    for (auto it = trip.MemberBegin(); it != trip.MemberEnd(); ++it) {
        const std::string_view key(it->name.GetString(), it->name.GetStringLength());
        if (key == "stops")
            stops = &it->value;
        else
            fields.insert(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), ToQtJson(it->value));
    }
    return fields;
}

}  // namespace

std::optional<std::int32_t> ReadTimeText(std::string_view text, const std::string& path, TProblemList& problems)
{
    // Seven characters are tried as H:MM:SS and any other length as HH:MM:SS, so a length other
    // than 7 or 8 fails the size test. That test comes first and keeps the look at the colons
    // inside the text.
    const std::size_t hourDigits = text.size() == 7 ? 1 : 2;
    bool shaped = text.size() == hourDigits + 6 && text[hourDigits] == ':' && text[hourDigits + 3] == ':';
    for (std::size_t i = 0; shaped && i < text.size(); ++i)
        shaped = i == hourDigits || i == hourDigits + 3 || IsDigit(text[i]);
    if (!shaped) {
        problems.Add(TLineFileProblemKind::NotATime, path, {std::string(text)});
        return std::nullopt;
    }
    // From here each position is known to hold a digit or a colon. The first part out of range
    // ends the check, so a time gets one problem at most.
    const int hours = hourDigits == 1 ? text[0] - '0' : TwoDigits(text, 0);
    if (hours > MaxClockHours) {
        problems.Add(TLineFileProblemKind::HoursOutOfRange, path, {std::string(text), std::to_string(MaxClockHours)});
        return std::nullopt;
    }
    // Minutes start one past the first colon and seconds four past it: at 3 and 6 in "12:34:56",
    // at 2 and 5 in "7:05:09".
    if (TwoDigits(text, hourDigits + 1) > 59) {
        problems.Add(TLineFileProblemKind::MinutesOutOfRange, path, {std::string(text)});
        return std::nullopt;
    }
    if (TwoDigits(text, hourDigits + 4) > 59) {
        problems.Add(TLineFileProblemKind::SecondsOutOfRange, path, {std::string(text)});
        return std::nullopt;
    }
    return ParseClockTime(text);
}

std::optional<TServiceDay> ReadDayText(const std::string& text, const std::string& path, TProblemList& problems)
{
    const std::optional<TServiceDay> day = ParseServiceDay(text);
    if (!day)
        problems.Add(TLineFileProblemKind::BadDay, path, {text});
    return day;
}

std::vector<TTrip> ReadTrips(const rapidjson::Value& array, const TFileLine& line, bool placesSound,
                             const std::string& path, TProblemList& problems)
{
    CheckTripCount(array.Size(), path, problems);
    // When the places are not sound the path stays empty and unused, because CheckTrip below runs
    // under the same flag. The station count then becomes the largest int, so an index is still
    // refused for being negative or fractional but not for stations that failed to read.
    const TLinePath linePath = placesSound ? BuildLinePath(line.Vertices, line.Loop) : TLinePath();
    // Stations lost to a problem would shift the indices that follow.
    const std::size_t stationCount = placesSound ? line.Stations.size() : std::numeric_limits<int>::max();
    std::vector<TTrip> trips;
    trips.reserve(array.Size());
    for (rapidjson::SizeType j = 0; j < array.Size(); ++j) {
        const std::string tripPath = ItemPath(path, j);
        if (!array[j].IsObject()) {
            problems.Add(TLineFileProblemKind::WrongType, tripPath, {"object", JsonTypeName(ToQtJson(array[j]))});
            continue;
        }
        // Comparing sizes also catches faults that leave no trace in the trip itself, such as a
        // bad dir, which leaves trip.Dir as it was.
        const std::size_t before = problems.Size();
        const rapidjson::Value* stops = nullptr;
        const QJsonObject object = FieldsBesideStops(array[j], stops);
        TJsonFields fields(object, tripPath, problems);
        TTrip trip;
        trip.Name = fields.String("name", TPresence::Optional).value_or(std::string());
        if (const std::optional<double> dir = fields.Number("dir", TPresence::Optional)) {
            if (*dir == 1 || *dir == -1)
                trip.Dir = static_cast<int>(*dir);
            else
                problems.Add(TLineFileProblemKind::BadDir, fields.Path("dir"), {NumberText(*dir)});
        }
        const std::string stopsPath = fields.Path("stops");
        if (!stops) {
            problems.Add(TLineFileProblemKind::Missing, stopsPath, {"array"});
        } else if (!stops->IsArray()) {
            problems.Add(TLineFileProblemKind::WrongType, stopsPath, {"array", JsonTypeName(ToQtJson(*stops))});
        } else {
            trip.Stops.reserve(stops->Size());
            // A stop that fails is left out, so later stops move up in trip.Stops. The stop's path
            // uses k, its place in the file.
            for (rapidjson::SizeType k = 0; k < stops->Size(); ++k)
                if (const auto stop = ReadStop((*stops)[k], stationCount, {stopsPath, k}, problems))
                    trip.Stops.push_back(*stop);
        }
        if (!object.isEmpty())
            trip.Extra = UnknownFields(object, {"name", "dir"});
        // The rules between stops hold only for a trip read whole.
        if (placesSound && problems.Size() == before)
            CheckTrip(line, linePath, trip, tripPath, problems);
        // A trip with problems is kept as well; ReadDocument gives out no file once the list holds
        // a problem.
        trips.push_back(std::move(trip));
    }
    return trips;
}

}  // namespace Mivel
