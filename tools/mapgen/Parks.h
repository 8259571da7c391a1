#pragma once

class QPainter;

namespace Mivel {

struct TCityPlan;

// Parks with their ponds, and woods at the edges of the map.
void DrawParks(QPainter& painter, const TCityPlan& plan);

}  // namespace Mivel
