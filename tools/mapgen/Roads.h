#pragma once

struct CityPlan;
class QPainter;

// Avenues, the railway, the boulevards and the ring road, drawn over the
// water as bridges.
void DrawRoads(QPainter& painter, const CityPlan& plan);
