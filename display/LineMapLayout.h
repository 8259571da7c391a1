#pragma once

#include "line/LineFile.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace Mivel {

// What a line file's lines put on their map, in map pixels, in the order it
// is painted: each line whose Draw is set, its path about 4 pixels wide in
// its colour, moved aside where lines run between the same two vertices so
// that they lie side by side; then its stations, white dots ringed in that colour; then the
// stations' names beside them. Stations of one name within a few pixels of
// each other are one place: an interchange of several lines is one dot
// ringed in dark grey that their paths pass through, and every place is
// named once. Names overlap no other name and no station, and keep clear of
// the paths where they can; a name with no room is left out. Each part
// knows the area its pixels lie in. Those sizes are screen pixels for a map
// shown at Scale screen pixels a map pixel, at which the names are placed.
struct TLineMapLayout {
    struct TPath {
        QPolygonF Points;
        bool Loop = false;
        QColor Colour;
        QRectF Area;
        friend bool operator==(const TPath&, const TPath&) = default;
    };
    struct TDot {
        QPointF At;
        double Radius = 0;  // to the middle of its ring
        QColor Colour;
        QRectF Area;
        friend bool operator==(const TDot&, const TDot&) = default;
    };
    struct TName {
        QString Text;
        QPointF Baseline;
        QRectF Area;  // the name and its halo
        friend bool operator==(const TName&, const TName&) = default;
    };
    std::vector<TPath> Paths;
    std::vector<TDot> Stations;
    std::vector<TName> Names;
    double Scale = 1;
};

// A named place on the map: the drawn lines' stations of one name within a
// few pixels of each other, and the mark that stands for them, in map pixels.
struct TStationPlace {
    QString Name;
    QPointF Centre;
    double Reach = 0;               // from the centre to the mark's outer edge, shown at scale 1
    double Spread = 0;              // from the centre to the farthest of its stations
    std::vector<std::size_t> Lines;  // the lines that stop there, by index in the file, in order
};

// The places of `file`'s drawn lines, in the order their first station comes.
std::vector<TStationPlace> StationPlaces(const TLineFile& file);

// Lays out `file`'s lines over a map of `mapSize` shown at `scale` screen
// pixels a map pixel.
TLineMapLayout LayOutLineMap(const TLineFile& file, QSize mapSize, double scale = 1);

// Paints, antialiased and in order, the parts of `layout` that meet any of
// `areas`, through the painter's transform and clip, each part once; a long
// path only where it comes near them. Clipped to the areas, it gives there
// the pixels painting it all would give.
void PaintLineMap(QPainter& painter, const TLineMapLayout& layout, const std::vector<QRectF>& areas);

// The areas of the parts that are in one layout and not the other: what to
// paint again when one becomes the other. A path that changed counts only
// its segments near the vertices that moved, came or went.
std::vector<QRectF> ChangedAreas(const TLineMapLayout& before, const TLineMapLayout& after);

}  // namespace Mivel
