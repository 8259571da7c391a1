#pragma once

struct TCityPlan;
class QPainter;

// The river between its quays, the tree-lined canal, and the lakes within
// their embankments.
void DrawWater(QPainter& painter, const TCityPlan& plan);
