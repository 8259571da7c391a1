#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace Mivel {

// A labelled distance across the chart: a station, or a terminus where a
// line has none.
struct TChartStop {
    double Along = 0;
    QString Label;
};

// What the chart shows of a line. Distances run along its path from its
// first vertex, in map pixels; its trains are numbered from 0 here.
struct TChartLine {
    QColor Colour;
    double Length = 1;
    bool Loop = false;
    std::vector<TChartStop> Stops;  // in path order
    int Trains = 0;
};

}  // namespace Mivel
