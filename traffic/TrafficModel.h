#pragma once

#include "display/MapFrame.h"
#include "display/Readouts.h"
#include "display/Rect.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace Mivel {

// A running train as the window's features see it, whatever model runs it.
struct TTrainView {
    QString Name;      // "Rame3", or "B3" on a file of several lines
    QString Line;      // its line's name; empty on the city line
    double X = 0;
    double Y = 0;
    int Dir = 1;       // 1 outbound, -1 inbound
    int Segment = 1;
    QColor Colour;     // its dot's fill
    TRect Dot;         // as last drawn, in map pixels
    QString HeadsFor;  // what it runs to next, to tell a change of it
};

// What runs in the window: the trains over their map, the tick that moves and
// draws them, "Sens", and the panel's texts. The city line and a line file
// both answer it. Trains are numbered from 1 across all lines.
class TTrafficModel {
public:
    virtual ~TTrafficModel() = default;

    // One tick: the trains move and are drawn into the frame, whose changed
    // rectangles go to `screen`.
    virtual void Tick(const TScreen& screen) = 0;
    // A tick nobody sees: the trains move and the frame is left behind,
    // until CatchUp draws it as drawing every tick would have left it.
    virtual void TickUnseen() = 0;
    virtual void CatchUp() = 0;
    virtual void Reverse() = 0;

    // The map with the trains at the frame's scale; null without a map.
    virtual const QImage& Frame() const = 0;
    virtual void SetFrameScale(double scale) = 0;
    virtual QSize MapSize() const = 0;

    virtual std::vector<int> RunningTrains() const = 0;
    // The running trains whose dot or label covers map pixel (x, y).
    virtual std::vector<int> TrainsAt(int x, int y) const = 0;
    virtual TTrainView Train(int number) const = 0;
    // A tooltip's line, and the followed train's card at `speed` ticks per
    // timer event.
    virtual QString Summary(int number) const = 0;
    virtual QStringList Card(int number, int speed) const = 0;

    virtual TReadouts Readouts() const = 0;
    virtual std::string Distance() const = 0;  // the panel's length of the line
    virtual int TickInterval() const = 0;      // milliseconds
    virtual QString Name() const = 0;          // for the title; empty for the city line
    virtual QString MapDescription() const = 0;
};

}  // namespace Mivel
