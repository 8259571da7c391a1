#pragma once

#include "display/chart/ChartGeometry.h"
#include "display/chart/ChartSamples.h"

#include <QPointF>

#include <vector>

namespace Mivel {

// A trace near a point of the chart, and where on it.
struct TChartHit {
    int Train = 0;       // among the line's trains, from 0
    double Tick = 0;     // the time there, in ticks
    double Along = 0;    // the distance there
    double Distance = 0; // from the point, in image pixels
};

// The traces that pass within `reach` image pixels of `at` inside the plot,
// the nearest first.
std::vector<TChartHit> TracesAt(const TChartGeometry& geometry, const TChartSamples& samples, QPointF at, double reach);

}  // namespace Mivel
