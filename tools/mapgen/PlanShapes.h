#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <initializer_list>
#include <numbers>

namespace Mivel {

class TRandom;

inline constexpr double Degree = std::numbers::pi / 180.0;

// The point at `angle` degrees on the ellipse, clockwise from east, as y
// grows downwards.
QPointF OnEllipse(QPointF centre, QPointF radii, double angle);

// A closed, slightly irregular oval: parks, woods and lakes are never true
// ellipses.
QPolygonF Blob(QPointF centre, QPointF radii, double roughness, TRandom& random);

// Points of the ellipse from `from` to `to` degrees, every `step` degrees.
QPolygonF Arc(QPointF centre, QPointF radii, double from, double to, double step);

// Avenues from the old town outwards, about at each of `angles` degrees,
// in clockwise order: each drifts a little at every block, until well past
// the edge of the map.
QList<QPolygonF> Avenues(QPointF centre, QPointF oldTownRadii, std::initializer_list<double> angles,
                         TRandom& random);

// A closed ring road round the ellipse, its points a little nearer or
// further.
QPolygonF RingRoad(QPointF centre, QPointF radii, TRandom& random);

}  // namespace Mivel
