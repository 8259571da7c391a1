#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class TRandom;

// The large features of the city, laid out before anything is drawn. Lines
// are the points a smooth curve passes through.
struct TCityPlan {
    QRectF Bounds;
    QPointF Centre;             // middle of the old town
    QPointF OldTownRadii;       // the old town is the ellipse inside the boulevards
    QPolygonF River;            // centre line, from the south edge to the north edge
    QPolygonF Canal;            // centre line, from the river to the east edge
    QList<QPolygonF> Avenues;   // radial, outwards from the boulevards, in clockwise order
    QPolygonF Boulevards;       // arc around the old town, from bank to bank
    QPolygonF RingRoad;         // closed loop
    QPolygonF Railway;          // from the south-east edge to the north edge
    QRectF Station;             // the railway station building
    QList<QPolygonF> Parks;     // closed outlines
    QList<QPolygonF> Woods;     // closed outlines
    QList<QPolygonF> Ponds;     // closed outlines, inside parks
};

TCityPlan MakeCityPlan(const QRectF& bounds, TRandom& random);
