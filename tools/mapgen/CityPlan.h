#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace Mivel {

class TRandom;
struct TLine;

// The large features of a town, laid out before anything is drawn. Lines
// are the points a smooth curve passes through; a feature left empty is not
// drawn.
struct TCityPlan {
    QRectF Bounds;
    QPointF Centre;             // middle of the old town
    QPointF OldTownRadii;       // the old town is the ellipse inside the boulevards
    QPointF BuiltUpRadii;       // the streets thin out into fields about this far from the centre
    QList<QPointF> TownCentres; // small town centres, around the metro stations
    QPolygonF River;            // centre line, from edge to edge
    QPolygonF Canal;            // centre line, from the river to an edge
    QList<QPolygonF> Lakes;     // closed outlines
    QList<QPolygonF> Avenues;   // radial, outwards from the boulevards, in clockwise order
    QPolygonF Boulevards;       // arc around the old town, from shore to shore
    QPolygonF RingRoad;         // closed loop
    QPolygonF Railway;          // from edge to edge
    QRectF Station;             // the railway station building
    QList<QPolygonF> Parks;     // closed outlines
    QList<QPolygonF> Woods;     // closed outlines
    QList<QPolygonF> Ponds;     // closed outlines, inside parks
};

// The city the program's own line runs through, a town centre at each of
// its stations.
TCityPlan MakeCityPlan(const QRectF& bounds, const TLine& line, TRandom& random);

}  // namespace Mivel
