#pragma once

struct TCityPlan;
struct TLine;
class QPainter;
class TRandom;

// The street fabric: blocks between white streets, dense in the old town,
// looser outwards, fields at the edges and small town centres around the
// metro stations.
void DrawDistricts(QPainter& painter, const TCityPlan& plan, const TLine& line, TRandom& random);
