#pragma once

#include "traffic/MapModel.h"
#include "traffic/TrafficModel.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace Mivel {

// What is shown in the main window, for everything that shows it or acts on
// it: the model shown now, the trains that run on it unless it is a map
// being edited, and signals when its trains have moved and when another
// model takes its place: first that it is about to, while the old model
// still answers, so that whatever keeps one of its train numbers drops it
// before anything can ask the new model for it; then that it has.
class TTraffic : public QObject {
    Q_OBJECT

public:
    TTraffic(std::unique_ptr<TTrafficModel> model, QObject* parent);

    TMapModel& Model() const { return *Current; }
    // The trains on the map shown; none while a map is edited.
    TTrafficModel* Trains() const { return CurrentTrains; }

    // Runs `ticks` ticks of the trains, then tells they have run.
    void Advance(int ticks, const TScreen& screen);
    // Runs `ticks` ticks that nobody sees: the trains move, the frame waits.
    void AdvanceUnseen(int ticks);
    // Brings the frame up to the ticks nobody saw, then tells they have run.
    void CatchUp();
    // Another map and trains in place of these.
    void Replace(std::unique_ptr<TTrafficModel> model);
    // A map without trains in place of what runs, to edit it: nothing ticks.
    void ShowMap(std::unique_ptr<TMapModel> map);
    // The trains as their timetable has them at `centiseconds`, a time of
    // day; then tells they have jumped, and that they have run. Nothing
    // without a clock.
    void JumpToTime(std::int64_t centiseconds);

signals:
    // After every tick, seen or not, for what must follow each one (the
    // chart's samples); not for drawing, which Ticked is for.
    void TickRun();
    void Ticked();
    void AboutToReplace();
    void Replaced();
    // The same trains, at another time: whatever keeps a train's number
    // asks whether it still runs, and what is drawn of the past starts again.
    void Jumped();

private:
    void Put(std::unique_ptr<TMapModel> model, TTrafficModel* trains);

    TTrafficModel* CurrentTrains = nullptr;  // Current, when it runs trains
    std::unique_ptr<TMapModel> Current;
};

}  // namespace Mivel
