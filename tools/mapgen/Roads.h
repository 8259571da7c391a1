#pragma once

class QPainter;

namespace Mivel {

struct TCityPlan;

// Avenues, the railway, the boulevards and the ring road, drawn over the
// water as bridges.
void DrawRoads(QPainter& painter, const TCityPlan& plan);

}  // namespace Mivel
