#include "osm/StreetMap.h"

namespace Mivel {

namespace {

void Project(std::vector<TStreetPoint>& points, const std::function<TStreetPoint(TStreetPoint)>& project)
{
    for (TStreetPoint& point : points)
        point = project(point);
}

}  // namespace

void ProjectStreetMap(TStreetMap& map, const std::function<TStreetPoint(TStreetPoint)>& project)
{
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
