/*
 * Reads an OpenStreetMap extract for the area a network's picture shows and puts it in the
 * picture's pixels. ImportStreetMap gets that area in degrees from the import's fit, has the
 * extract read over it, checks the stations against where the extract holds data, and projects the
 * map last. Until that step a TStreetPoint is a longitude in X and a latitude in Y; afterwards the
 * map's points are pixels. A refused extract gives an error and no map, while gaps in what it
 * covers give notes beside the map.
 */
#include "gtfs/StreetMapImport.h"

#include "gtfs/MapProjection.h"
#include "osm/ExtractReader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Mivel {

namespace {

// Gives the free functions here a tr() of their own. Translations are looked up under the context
// name StreetMapImport, so changing it loses them.
struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(StreetMapImport)
};

// Beyond the picture's edge, so that what crosses it is kept and the sea is
// closed where it does not show.
constexpr double BoxMargin = 0.05;

TStreetPoint Degrees(const TWorldPoint& point)
{
    return {LongitudeOf(point), LatitudeOf(point)};
}

TGeoBox MapBox(const TMapFit& fit)
{
    // Pixel rows count downwards, so the picture's origin is its north-west corner and width by
    // height its south-east one.
    const TStreetPoint northWest = Degrees(fit.ToWorld({0, 0}));
    const TStreetPoint southEast = Degrees(fit.ToWorld({static_cast<double>(fit.Width()), static_cast<double>(fit.Height())}));
    const double across = (southEast.X - northWest.X) * BoxMargin;
    const double down = (northWest.Y - southEast.Y) * BoxMargin;
    // West, south, east, north. A picture from 10 to 12 degrees east has an `across` of 0.1 and is
    // read from 9.9 to 12.1.
    return {northWest.X - across, southEast.Y - down, southEast.X + across, northWest.Y + down};
}

QString Longitude(double degrees)
{
    // The letter stands for the sign, so the number is written without it: -73.987 gives 73.99°W,
    // and 0 counts as east.
    return QStringLiteral("%1\u00b0%2").arg(std::abs(degrees), 0, 'f', 2).arg(degrees < 0 ? QLatin1Char('W') : QLatin1Char('E'));
}

QString Latitude(double degrees)
{
    return QStringLiteral("%1\u00b0%2").arg(std::abs(degrees), 0, 'f', 2).arg(degrees < 0 ? QLatin1Char('S') : QLatin1Char('N'));
}

QString BoxText(const TGeoBox& box)
{
    return TTexts::tr("%1 to %2, %3 to %4")
        .arg(Latitude(box.South), Latitude(box.North), Longitude(box.West), Longitude(box.East));
}

// The stations the extract lacks, told by the side of it they lie on when
// they all lie on one, else by the box they lie in.
QString MissingPart(const std::vector<TStreetPoint>& missing, const TGeoBox& covered)
{
    const TGeoBox box = BoxAround(missing);
    // The whole box must lie past the edge: stations from 9.1 to 9.4 are west of an extract that
    // starts at 9.5, but a box that reaches 9.5 is not. Longitude is tried first, so stations both
    // west and south are told as west.
    if (box.East < covered.West)
        return TTexts::tr("west of %1").arg(Longitude(covered.West));
    if (box.West > covered.East)
        return TTexts::tr("east of %1").arg(Longitude(covered.East));
    if (box.North < covered.South)
        return TTexts::tr("south of %1").arg(Latitude(covered.South));
    if (box.South > covered.North)
        return TTexts::tr("north of %1").arg(Latitude(covered.North));
    // A single missing station, or several at one point, makes a box without size, which reads
    // better as a place.
    if (box.West == box.East && box.South == box.North)
        return TTexts::tr("at %1, %2").arg(Latitude(box.South), Longitude(box.West));
    return TTexts::tr("in %1").arg(BoxText(box));
}

// Gives one note at most, from the widest gap to the narrowest. `stations` are in degrees.
QStringList CoverNotes(const QString& extract, const TStreetExtract& read, const std::vector<TStreetPoint>& stations)
{
    const std::optional<TGeoBox>& covered = read.Covered;
    std::vector<TStreetPoint> missing;
    for (const TStreetPoint& station : stations)
        if (!read.HoldsDataAt(station))
            missing.push_back(station);
    if (missing.empty())
        return {};
    // Comes before the notes below, which read `*covered`.
    if (!covered)
        return {TTexts::tr("\"%1\" holds no map data; the map has no streets.").arg(extract)};
    if (missing.size() == stations.size())
        return {TTexts::tr("\"%1\" covers none of the network's stations, which lie in %2; it covers %3, and that "
                           "is drawn.")
                    .arg(extract, BoxText(BoxAround(missing)), BoxText(*covered))};
    return {TTexts::tr("\"%1\" covers %2 of the network's %3 stations, none of those %4; what it covers is drawn.")
                .arg(extract)
                .arg(stations.size() - missing.size())
                .arg(stations.size())
                .arg(MissingPart(missing, *covered))};
}

}  // namespace

TStreetMapImport ImportStreetMap(const QString& extract, const TFeedImport& import, const QString& shownAs)
{
    const QString name = shownAs.isEmpty() ? extract : shownAs;
    TStreetMapImport result;
    const TMapFit& fit = *import.Fit;
    TStreetExtract read = ReadStreetExtract(extract.toStdString(), MapBox(fit));
    if (!read.Map) {
        result.Error = TTexts::tr("\"%1\" cannot be read as an OpenStreetMap extract: %2.")
                           .arg(name, QString::fromStdString(read.Error));
        return result;
    }
    // Line vertices are in the picture's pixels, so each station goes back through the world to
    // degrees, the unit the extract is compared in.
    std::vector<TStreetPoint> stations;
    for (const TFileLine& line : import.File->Lines)
        for (const TStation& station : line.Stations)
            stations.push_back(Degrees(fit.ToWorld(line.Vertices[static_cast<std::size_t>(station.Vertex)])));
    result.Notes = CoverNotes(name, read, stations);
    // none_of holds for an empty list, so a network without stations is ruled out first.
    result.CoversNoStation = !stations.empty() && std::none_of(stations.begin(), stations.end(), [&read](const TStreetPoint& station) {
        return read.HoldsDataAt(station);
    });
    if (read.SeaBroken)
        result.Notes.append(TTexts::tr("\"%1\": a coastline does not close near %2, %3; the map is drawn without the "
                                       "sea rather than flood the land.")
                                .arg(name, Latitude(read.BrokenAt.Y), Longitude(read.BrokenAt.X)));
    // Mercator takes the latitude first, hence Y before X.
    ProjectStreetMap(*read.Map, [&fit](TStreetPoint point) {
        const TMapPoint place = fit.ToPicture(Mercator(point.Y, point.X));
        return TStreetPoint{place.X, place.Y};
    });
    result.Map = std::move(read.Map);
    return result;
}

}  // namespace Mivel
