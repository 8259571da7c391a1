#pragma once

#include <QPointF>
#include <QPolygonF>

#include <numbers>

class TRandom;

inline constexpr double Degree = std::numbers::pi / 180.0;

// The point at `angle` degrees on the ellipse, clockwise from east, as y
// grows downwards.
QPointF OnEllipse(QPointF centre, QPointF radii, double angle);

// A closed, slightly irregular oval: parks, woods and lakes are never true
// ellipses.
QPolygonF Blob(QPointF centre, QPointF radii, double roughness, TRandom& random);

// An avenue from the old town outwards at `angle` degrees, drifting a little
// at every block, until well past the edge of the map.
QPolygonF Avenue(QPointF centre, QPointF oldTownRadii, double angle, TRandom& random);
