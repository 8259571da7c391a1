/*
 * Turns centres, radii and angles into the point lists of a plan, with OnEllipse placing the
 * points on or around an ellipse. The irregular shapes draw from the caller's generator, so the
 * order of calls affects the result.
 */
#include "tools/mapgen/PlanShapes.h"

#include "tools/mapgen/Random.h"

#include <cmath>

namespace Mivel {

namespace {

QPolygonF Avenue(QPointF centre, QPointF oldTownRadii, double angle, TRandom& random)
{
    // Starting a little inside the old town, so those on the far bank of a
    // river cross it on a bridge.
    QPolygonF points{OnEllipse(centre, oldTownRadii * 0.88, angle)};
    constexpr double Step = 38.0;
    for (int i = 0; i < 22; ++i) {
        // The drift adds up from step to step, so an avenue bends gradually instead of zigzagging
        // about its first heading.
        angle += random.Uniform(-3.5, 3.5);
        points << points.back() + QPointF(Step * std::cos(angle * Degree), Step * std::sin(angle * Degree));
    }
    return points;
}

}  // namespace

QPointF OnEllipse(QPointF centre, QPointF radii, double angle)
{
    return centre + QPointF(radii.x() * std::cos(angle * Degree), radii.y() * std::sin(angle * Degree));
}

QPolygonF Blob(QPointF centre, QPointF radii, double roughness, TRandom& random)
{
    QPolygonF outline;
    constexpr int Points = 11;
    for (int i = 0; i < Points; ++i) {
        const double scale = 1.0 + random.Uniform(-roughness, roughness);
        // Dividing by Points stops short of 360 degrees, so the first point is not repeated.
        outline << OnEllipse(centre, radii * scale, 360.0 * i / Points);
    }
    return outline;
}

QPolygonF Arc(QPointF centre, QPointF radii, double from, double to, double step)
{
    QPolygonF points;
    // From -140 to 140 by 5 gives 57 points, both ends included.
    for (double angle = from; angle <= to; angle += step)
        points << OnEllipse(centre, radii, angle);
    return points;
}

QList<QPolygonF> Avenues(QPointF centre, QPointF oldTownRadii, std::initializer_list<double> angles,
                         TRandom& random)
{
    QList<QPolygonF> avenues;
    // Neighbouring angles should be at least 8 degrees apart, or this shift could swap the
    // clockwise order that DrawDistricts pairs avenues by.
    for (const double angle : angles)
        avenues << Avenue(centre, oldTownRadii, angle + random.Uniform(-4.0, 4.0), random);
    return avenues;
}

QPolygonF RingRoad(QPointF centre, QPointF radii, TRandom& random)
{
    QPolygonF points;
    // Ends at 340, giving 18 points; the caller closes the loop.
    for (double angle = 0.0; angle < 360.0; angle += 20.0)
        points << OnEllipse(centre, radii * random.Uniform(0.96, 1.04), angle);
    return points;
}

}  // namespace Mivel
