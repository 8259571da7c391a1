/*
 * Turns one line's JSON object into a TFileLine and gathers what is wrong with it on the way, so
 * that one reading can tell of many problems at once. The vertices come first, then the stations
 * that stand on them, then either the trips or the headway service; each step leans on what the
 * one before found. A bad code, colour or headway value leaves its field at the default, so the
 * caller must look at the problems before using the line. A separate pass over all the lines then
 * settles their codes.
 */
#include "linefile/LineFileLines.h"

#include "line/LineCodes.h"
#include "line/LineFileLimits.h"
#include "linefile/LineFileCheck.h"
#include "linefile/LineFileTrips.h"

#include <QColor>

namespace Mivel {

namespace {

// The vertices, each a point on the map; nothing when one of them is not a
// point, so that every index stays the file's.
std::optional<std::vector<TMapPoint>> ReadVertices(const QJsonArray& array, const std::string& path,
                                                   std::optional<QSize> mapSize, TProblemList& problems)
{
    std::vector<TMapPoint> vertices;
    // The loop runs on past a bad item so that the later ones are still checked. The flag then
    // drops the whole list: with item 1 of three bad, item 2 would otherwise sit at index 1.
    bool complete = true;
    for (qsizetype k = 0; k < array.size(); ++k) {
        const std::string vertexPath = ItemPath(path, k);
        const auto point = NumberPair(array[k], vertexPath, "point", problems);
        if (!point) {
            complete = false;
            continue;
        }
        const TMapPoint vertex{point->first, point->second};
        // A vertex off the map adds a problem but is kept, for its index is still right;
        // `complete` speaks only of items that are not points.
        if (mapSize)
            CheckOnMap(vertex, vertexPath, {mapSize->width(), mapSize->height()}, problems);
        vertices.push_back(vertex);
    }
    if (!complete)
        return std::nullopt;
    return vertices;
}

// The stations, each on a vertex of its own; `vertexCount` is unknown when
// the vertices are not an array.
std::vector<TStation> ReadStations(const QJsonArray& array, const std::string& path,
                                   std::optional<qsizetype> vertexCount, TProblemList& problems)
{
    std::vector<TStation> stations;
    // With no count this is made for 0 vertices and not consulted: the test below stops at
    // `!vertexCount` before it reaches Take.
    TStationVertices taken(static_cast<std::size_t>(vertexCount.value_or(0)));
    for (qsizetype i = 0; i < array.size(); ++i) {
        const std::string stationPath = ItemPath(path, i);
        const std::optional<QJsonObject> object = ObjectItem(array[i], stationPath, problems);
        if (!object)
            continue;
        TJsonFields fields(*object, stationPath, problems);
        const std::optional<double> vertex = fields.Number("vertex", TPresence::Required);
        // Read before the vertex is judged, so that a bad vertex does not hide a bad name in the
        // same station.
        const std::optional<std::string> name = fields.String("name", TPresence::Required);
        if (!vertex || !vertexCount || !taken.Take(*vertex, stationPath, problems))
            continue;
        // The cast must come after Take has accepted the number, since converting a double that an
        // int cannot hold is undefined.
        stations.push_back(
            {static_cast<int>(*vertex), name.value_or(std::string()), UnknownFields(*object, {"vertex", "name"})});
    }
    return stations;
}

// A headway line's trains, headway, speed and dwell.
void ReadHeadwayService(TJsonFields& fields, TFileLine& line, TProblemList& problems)
{
    // In each of these four fields the value is stored only once its check passes; an absent or
    // refused one leaves the line's default.
    if (const std::optional<double> trains = fields.Number("trains", TPresence::Optional))
        if (CheckTrains(*trains, fields.Path("trains"), problems))
            line.Trains = static_cast<int>(*trains);
    if (const std::optional<double> headway = fields.Number("headway", TPresence::Optional))
        if (CheckHeadway(*headway, fields.Path("headway"), problems))
            line.Headway = *headway;
    if (const std::optional<double> speed = fields.Number("speed", TPresence::Optional))
        if (CheckSpeed(*speed, fields.Path("speed"), problems))
            line.Speed = *speed;
    if (const std::optional<double> dwell = fields.Number("dwell", TPresence::Optional))
        if (CheckDwell(*dwell, fields.Path("dwell"), problems))
            line.Dwell = *dwell;
}

}  // namespace

TFileLine ReadFileLine(const QJsonObject& object, const std::string& path, std::optional<QSize> mapSize,
                       int version, const rapidjson::Value* trips, TProblemList& problems)
{
    TJsonFields fields(object, path, problems);
    TFileLine line;
    line.Name = fields.String("name", TPresence::Required).value_or(std::string());

    if (const std::optional<std::string> code = fields.String("code", TPresence::Optional)) {
        // A refused code is not stored, so AssignLineCodes later sees this line as one without a
        // code.
        if (CheckCode(*code, version, fields.Path("code"), problems))
            line.Code = *code;
    }

    if (const std::optional<std::string> colour = fields.String("colour", TPresence::Optional)) {
        const QString name = QString::fromStdString(*colour);
        // rgb() gives the alpha in the top byte, and the mask drops it: "red" is 0xffff0000 and is
        // stored as 0xff0000.
        if (QColor::isValidColorName(name))
            line.Colour = QColor::fromString(name).rgb() & 0xffffffu;
        else
            problems.Add(TLineFileProblemKind::UnknownColour, fields.Path("colour"), {*colour});
    }

    line.Loop = fields.Boolean("loop").value_or(false);

    // Counted after the name, code and colour, so that their problems do not make the places
    // unsound.
    const std::size_t beforePlaces = problems.Size();
    std::optional<qsizetype> vertexCount;
    if (const std::optional<QJsonArray> array = fields.Array("vertices", TPresence::Required)) {
        // Taken from the array and not from the vertices read: if one of five is malformed,
        // line.Vertices stays empty, yet a station on vertex 4 is still judged against five.
        vertexCount = array->size();
        const std::string verticesPath = fields.Path("vertices");
        if (const auto vertices = ReadVertices(*array, verticesPath, mapSize, problems)) {
            CheckPath(*vertices, line.Loop, verticesPath, problems);
            line.Vertices = *vertices;
        }
    }

    if (const std::optional<QJsonArray> array = fields.Array("stations", TPresence::Optional))
        line.Stations = ReadStations(*array, fields.Path("stations"), vertexCount, problems);

    // Skipped stations move the later ones down, so after a problem here a station's index may
    // differ from the file's; ReadTrips is told so.
    const bool placesSound = problems.Size() == beforePlaces;

    // In a file of an earlier version "trips" has no meaning: the headway fields are read, and
    // "trips" is left out of the known names below.
    const bool timetabled = version >= TimetableVersion && fields.Has("trips");
    if (timetabled) {
        // The trips are the line's whole service.
        for (const char* headwayField : {"trains", "headway", "speed", "dwell"})
            if (fields.Has(headwayField))
                problems.Add(TLineFileProblemKind::HeadwayWithTrips, fields.Path(headwayField), {headwayField});
        // The array seen through Qt serves only to show that the field has the right type; the
        // trips come from `trips`, and a null pointer is read as an empty array. The line must
        // have its stations by now, as ReadTrips is given it.
        if (fields.Array("trips", TPresence::Required)) {
            const rapidjson::Value none(rapidjson::kArrayType);
            line.Trips = ReadTrips(trips ? *trips : none, line, placesSound, fields.Path("trips"), problems);
        }
    } else {
        ReadHeadwayService(fields, line, problems);
    }
    line.Draw = fields.Boolean("draw").value_or(true);
    // These lists must keep step with the fields read above, or a field just read would also count
    // as unknown.
    line.Extra = timetabled ? UnknownFields(object, {"name", "code", "colour", "vertices", "loop", "stations",
                                                      "trains", "headway", "speed", "dwell", "draw", "trips"})
                            : UnknownFields(object, {"name", "code", "colour", "vertices", "loop", "stations",
                                                      "trains", "headway", "speed", "dwell", "draw"});
    return line;
}

void AssignLineCodes(std::vector<TFileLine>& lines, const std::vector<std::string>& paths, TProblemList& problems)
{
    std::vector<std::string> codes;
    for (const TFileLine& line : lines)
        codes.push_back(line.Code);
    // Compared before the defaults are given, so that only codes from the file can clash. Lines
    // without one go in as empty strings, which keeps each code at the index of its path.
    CheckCodesUnique(codes, paths, problems);
    GiveDefaultLineCodes(lines);
}

}  // namespace Mivel
