#pragma once

struct TCityPlan;
class QPainter;

// The river between its quays, and the tree-lined canal.
void DrawWater(QPainter& painter, const TCityPlan& plan);
