#pragma once

struct TCityPlan;
class QPainter;

// Parks with their ponds, and woods at the edges of the map.
void DrawParks(QPainter& painter, const TCityPlan& plan);
