#pragma once

struct CityPlan;
class QPainter;

// Parks with their ponds, and woods at the edges of the map.
void DrawParks(QPainter& painter, const CityPlan& plan);
