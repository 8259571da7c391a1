#pragma once

#include "display/MapFrame.h"
#include "display/Readouts.h"
#include "display/Rect.h"
#include "traffic/MapModel.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
    // A line file's dot keeps one size on screen about this map pixel, as
    // last drawn; nothing for the city line's, or a train not on the map.
    std::optional<QPoint> ScreenDotCentre;
    QString HeadsFor;  // what it runs to next, to tell a change of it
    int LineIndex = 0;
};

// The clock of a network whose lines run trips at their own times.
struct TServiceClock {
    std::int64_t Centiseconds = 0;   // the time of day at the tick shown; hours go on past 24
    std::optional<TServiceDay> Day;  // the service day, when the file names one
    bool Ended = false;              // the day's last trip has run
};

// What runs in the window and in the trace tool: the trains over their map,
// the tick that moves them and draws them into the one frame every model
// shares, "Sens", and the panel's texts. The city line and a line file both
// answer it. Trains are numbered from 1 across all lines; asking about a
// number the model has no train for gives an empty answer, never another
// train's.
class TTrafficModel : public TMapModel {
public:
    // One tick: the trains move and are drawn into the frame, whose changed
    // rectangles go to `screen`, then the panel's texts.
    void Tick(const TScreen& screen);
    // A tick nobody sees: the trains move and the frame is left behind,
    // until CatchUp draws it as drawing every tick would have left it.
    void TickUnseen();
    void CatchUp();
    virtual void Reverse() = 0;

    virtual int TrainCount() const = 0;
    virtual std::vector<int> RunningTrains() const = 0;
    // Whether train `number` runs now, asked of it alone.
    bool InService(int number) const { return HasTrain(number) && TrainInService(number); }
    // The running trains whose dot or label covers map pixel (x, y).
    std::vector<int> TrainsAt(int x, int y) const;
    // A tooltip's line for each station whose mark, with the map shown at
    // `screenScale` screen pixels a map pixel, comes within `reach` screen
    // pixels of map point `at`, drawn name or not; none on a model without
    // stations.
    virtual QStringList StationsAt(QPointF /*at*/, double /*screenScale*/, double /*reach*/) const { return {}; }
    TTrainView Train(int number) const;
    // How far along its line a running train stands; nothing for a train
    // not running or off the line.
    std::optional<double> Along(int number) const;
    // A tooltip's line, and the followed train's card at `speed` ticks per
    // timer event.
    QString Summary(int number) const;
    QStringList Card(int number, int speed) const;

    virtual std::uint64_t Ticks() const = 0;  // run since the start

    virtual TReadouts Readouts() const = 0;
    virtual std::string Distance() const = 0;  // the panel's length of the line
    virtual int TickInterval() const = 0;      // milliseconds

    // The time of day at the tick shown; nothing for a model without a
    // timetable, which has no clock to show or jump on.
    virtual std::optional<TServiceClock> Clock() const { return std::nullopt; }
    // Every line runs trips: "Sens" changes nothing, and the speeds a whole
    // day needs are offered.
    virtual bool EveryLineTimetabled() const { return false; }
    // Where the timetable puts line `line`'s trains, for the chart to show
    // what is to come and what has run: each train in service at some tick
    // from `from` to `to`, both counted from the tick shown (negative before
    // it), by its index on the line (from 0), and how far along the line it
    // stands at `to`, or at its last tick in service where that comes
    // first. Nothing for a line without trips, which LineTimetabled tells.
    struct TPlannedTrain {
        int Train = 0;
        double Along = 0;
        std::int64_t LastAhead = 0;  // its last tick in service, counted from the tick shown
        // On a loop, where it first passes vertex 0 after the tick before
        // `from`, up to `to`: its last tick before, counted from the tick
        // shown, and how far along the line it stood then.
        std::optional<std::int64_t> BeforePass;
        double AlongBeforePass = 0;
    };
    virtual bool LineTimetabled(int /*line*/) const { return false; }
    virtual std::vector<TPlannedTrain> Planned(int /*line*/, std::int64_t /*from*/, std::int64_t /*to*/) const
    {
        return {};
    }
    // The network as the timetable has it at `centiseconds` (a time of day,
    // hours 0 to 47), at once: lines without trips run through the ticks in
    // between, and the frame is drawn afresh. Nothing on a model without a
    // clock.
    void JumpToTime(std::int64_t centiseconds);

protected:
    explicit TTrafficModel(TMapFrame frame) : TMapModel(std::move(frame)) {}

    // The simulation's tick, without drawing.
    virtual void Move() = 0;
    // JumpToTime's move, without drawing.
    virtual void MoveToTime(std::int64_t /*centiseconds*/) {}
    // Where each train in service stood the tick before, in drawing order;
    // asked only while EveryLineTimetabled, whose trains stand where the
    // tick alone puts them.
    virtual void MarkTrainsTickBefore(std::vector<TTrainMark>& /*marks*/) {}
    // Where each running train is to be drawn, in drawing order.
    virtual void MarkTrains(std::vector<TTrainMark>& marks) const = 0;
    // The same questions about a train the model has.
    virtual TTrainView DescribeTrain(int number) const = 0;
    virtual bool TrainInService(int number) const;
    virtual std::optional<double> TrainAlong(int number) const = 0;
    virtual QString TrainSummary(int number) const = 0;
    virtual QStringList TrainCard(int number, int speed) const = 0;

    bool HasTrain(int number) const { return number >= 1 && number <= TrainCount(); }

private:
    // Places the trains of a model whose every line runs trips as the tick
    // before and the tick shown put them, the frame left to catch up: as
    // drawing every tick would have left it, whatever ran in between.
    void PlaceByTickAlone();

    std::vector<TTrainMark> Marks;  // kept from tick to tick, to spare allocations
    // Ticks nobody saw whose trains were not worked out, as none depends on
    // the tick before; the next drawing places them.
    bool Skipped = false;
};

}  // namespace Mivel
