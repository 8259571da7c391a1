#pragma once

struct CityPlan;
class QPainter;

// The river between its quays, and the tree-lined canal.
void DrawWater(QPainter& painter, const CityPlan& plan);
