#include "linefile/LineFileTrips.h"

#include "line/ClockTime.h"
#include "line/LineFileLimits.h"
#include "line/LinePath.h"
#include "linefile/JsonFields.h"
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

int TwoDigits(const std::string& text, std::size_t at)
{
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

std::optional<std::int32_t> ReadTime(const QJsonValue& value, const std::string& path, TProblemList& problems)
{
    if (!value.isString()) {
        problems.Add(TLineFileProblemKind::WrongType, path, {"string", JsonTypeName(value)});
        return std::nullopt;
    }
    return ReadTimeText(value.toString().toStdString(), path, problems);
}

// One stop, [station, arrive, depart]; nothing when any part is wrong.
std::optional<TTripStop> ReadStop(const QJsonValue& value, std::size_t stationCount, const std::string& path,
                                  TProblemList& problems)
{
    if (!value.isArray()) {
        problems.Add(TLineFileProblemKind::WrongType, path, {"stop", JsonTypeName(value)});
        return std::nullopt;
    }
    const QJsonArray stop = value.toArray();
    if (stop.size() != 3) {
        problems.Add(TLineFileProblemKind::WrongLength, path, {std::to_string(stop.size()), "3"});
        return std::nullopt;
    }
    std::optional<int> station;
    if (!stop[0].isDouble()) {
        problems.Add(TLineFileProblemKind::WrongType, ItemPath(path, 0), {"number", JsonTypeName(stop[0])});
    } else {
        const double index = stop[0].toDouble();
        if (index >= 0 && index < static_cast<double>(stationCount) && std::trunc(index) == index)
            station = static_cast<int>(index);
        else
            problems.Add(TLineFileProblemKind::NoSuchStation, path, {NumberText(index), std::to_string(stationCount)});
    }
    const std::optional<std::int32_t> arrive = ReadTime(stop[1], ItemPath(path, 1), problems);
    const std::optional<std::int32_t> depart = ReadTime(stop[2], ItemPath(path, 2), problems);
    if (!station || !arrive || !depart)
        return std::nullopt;
    return TTripStop{*station, *arrive, *depart};
}

}  // namespace

std::optional<std::int32_t> ReadTimeText(const std::string& text, const std::string& path, TProblemList& problems)
{
    const std::size_t hourDigits = text.size() == 7 ? 1 : 2;
    bool shaped = text.size() == hourDigits + 6 && text[hourDigits] == ':' && text[hourDigits + 3] == ':';
    for (std::size_t i = 0; shaped && i < text.size(); ++i)
        shaped = i == hourDigits || i == hourDigits + 3 || IsDigit(text[i]);
    if (!shaped) {
        problems.Add(TLineFileProblemKind::NotATime, path, {text});
        return std::nullopt;
    }
    const int hours = hourDigits == 1 ? text[0] - '0' : TwoDigits(text, 0);
    if (hours > MaxClockHours) {
        problems.Add(TLineFileProblemKind::HoursOutOfRange, path, {text, std::to_string(MaxClockHours)});
        return std::nullopt;
    }
    if (TwoDigits(text, hourDigits + 1) > 59) {
        problems.Add(TLineFileProblemKind::MinutesOutOfRange, path, {text});
        return std::nullopt;
    }
    if (TwoDigits(text, hourDigits + 4) > 59) {
        problems.Add(TLineFileProblemKind::SecondsOutOfRange, path, {text});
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

std::vector<TTrip> ReadTrips(const QJsonArray& array, const TFileLine& line, bool placesSound,
                             const std::string& path, TProblemList& problems)
{
    CheckTripCount(static_cast<std::size_t>(array.size()), path, problems);
    const TLinePath linePath = placesSound ? BuildLinePath(line.Vertices, line.Loop) : TLinePath();
    // Stations lost to a problem would shift the indices that follow.
    const std::size_t stationCount = placesSound ? line.Stations.size() : std::numeric_limits<int>::max();
    std::vector<TTrip> trips;
    trips.reserve(static_cast<std::size_t>(array.size()));
    for (qsizetype j = 0; j < array.size(); ++j) {
        const std::string tripPath = ItemPath(path, j);
        const std::optional<QJsonObject> object = ObjectItem(array[j], tripPath, problems);
        if (!object)
            continue;
        const std::size_t before = problems.Size();
        TJsonFields fields(*object, tripPath, problems);
        TTrip trip;
        trip.Name = fields.String("name", TPresence::Optional).value_or(std::string());
        if (const std::optional<double> dir = fields.Number("dir", TPresence::Optional)) {
            if (*dir == 1 || *dir == -1)
                trip.Dir = static_cast<int>(*dir);
            else
                problems.Add(TLineFileProblemKind::BadDir, fields.Path("dir"), {NumberText(*dir)});
        }
        if (const std::optional<QJsonArray> stops = fields.Array("stops", TPresence::Required)) {
            const std::string stopsPath = fields.Path("stops");
            trip.Stops.reserve(static_cast<std::size_t>(stops->size()));
            for (qsizetype k = 0; k < stops->size(); ++k)
                if (const auto stop = ReadStop(stops->at(k), stationCount, ItemPath(stopsPath, k), problems))
                    trip.Stops.push_back(*stop);
        }
        trip.Extra = UnknownFields(*object, {"stops", "name", "dir"});
        // The rules between stops hold only for a trip read whole.
        if (placesSound && problems.Size() == before)
            CheckTrip(line, linePath, trip, tripPath, problems);
        trips.push_back(std::move(trip));
    }
    return trips;
}

}  // namespace Mivel
