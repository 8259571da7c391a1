#pragma once

#include "display/chart/ChartGeometry.h"
#include "display/chart/ChartLine.h"
#include "display/chart/ChartSamples.h"

#include <QFont>
#include <QString>

class QImage;
class QPainter;

namespace Mivel {

// What a chart shows: a line, its trains' traces, and the train followed.
struct TChartScene {
    const TChartLine& Line;
    const TChartSamples& Samples;
    int Followed = -1;  // its index among the line's trains; -1 for none
    // What the timetable has in store, drawn paler right of now; none for a
    // line without trips.
    const TChartSamples* Coming = nullptr;
};

const QFont& ChartFont(double scale);

// How far from its points a trace's drawing may reach, in image pixels.
double ChartTraceReach(double scale);

// "1:05", or "1:00:05" from an hour on: the chart's times, the same in
// every language.
QString ChartTimeText(double seconds);
// "07:05": a time of day on the chart, as a watch shows it, so that a
// timetable's 25:10 reads 01:10.
QString ChartClockText(double seconds);

// The whole chart as vectors, for print: the stations' names, then the
// band that moves with time, every piece of a trace a path.
void DrawChart(QPainter& painter, const TChartGeometry& geometry, const TChartScene& scene);
// The whole chart in the pixels of `image`, of the geometry's size.
void DrawChart(QImage& image, const TChartGeometry& geometry, const TChartScene& scene);

// The names of the stations, left of the plot; they stay as time goes by.
void DrawChartNames(QPainter& painter, const TChartGeometry& geometry, const TChartLine& line);

// The rows under the plot where the times' labels stand, across the band
// that moves with time.
QRect ChartTimeLabelRows(const TChartGeometry& geometry);

// Image columns `fromX` to `toX` (excluded) of the band that moves with
// time, drawn afresh: the background, the times and the stations' lines,
// then every trace in its line's colour, and the followed train's over
// them, wider and in the selection ring's colour; and the times' labels
// across the whole band, as only a label that fits whole is shown. The
// columns come out as drawing the whole chart would draw them.
void DrawChartBand(QImage& image, const TChartGeometry& geometry, const TChartScene& scene, int fromX, int toX);

}  // namespace Mivel
