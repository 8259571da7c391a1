#pragma once

class QPainter;

namespace Mivel {

struct TCityPlan;

// The river between its quays, the tree-lined canal, and the lakes within
// their embankments.
void DrawWater(QPainter& painter, const TCityPlan& plan);

}  // namespace Mivel
