#pragma once

struct CityPlan;
struct TLine;
class QPainter;
class Random;

// The street fabric: blocks between white streets, dense in the old town,
// looser outwards, fields at the edges and small town centres around the
// metro stations.
void DrawDistricts(QPainter& painter, const CityPlan& plan, const TLine& line, Random& random);
