/*
 * Finds the box around a set of points and moves a whole street map from one coordinate system to
 * another, overwriting its points in place.
 */
#include "osm/StreetMap.h"

#include <algorithm>

namespace Mivel {

namespace {

void Project(std::vector<TStreetPoint>& points, const std::function<TStreetPoint(TStreetPoint)>& project)
{
    for (TStreetPoint& point : points)
        point = project(point);
}

}  // namespace

TGeoBox BoxAround(const std::vector<TStreetPoint>& points)
{
    // Starting from the first point rather than from zeros keeps 0, 0 from stretching the box;
    // front() needs at least one point.
    TGeoBox box{points.front().X, points.front().Y, points.front().X, points.front().Y};
    for (const TStreetPoint& point : points) {
        box.West = std::min(box.West, point.X);
        box.East = std::max(box.East, point.X);
        box.South = std::min(box.South, point.Y);
        box.North = std::max(box.North, point.Y);
    }
    return box;
}

void ProjectStreetMap(TStreetMap& map, const std::function<TStreetPoint(TStreetPoint)>& project)
{
    // The old coordinates are not kept, so a second call would project points already projected.
    for (TStreetRing& ring : map.Sea.Water)
        Project(ring, project);
    for (TStreetRing& ring : map.Sea.Land)
        Project(ring, project);
    for (TStreetArea& area : map.Areas)
        for (TStreetRing& ring : area.Rings)
            Project(ring, project);
    for (TStreetWay& way : map.Ways)
        Project(way.Points, project);
}

}  // namespace Mivel
