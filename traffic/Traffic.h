#pragma once

#include "traffic/TrafficModel.h"

#include <QObject>

#include <memory>

namespace Mivel {

// What runs in the main window, for everything that shows it or acts on
// it: the model running now, and signals when its trains have moved and
// when another model takes its place: first that it is about to, while the
// old model still answers, so that whatever keeps one of its train numbers
// drops it before anything can ask the new model for it; then that it has.
class TTraffic : public QObject {
    Q_OBJECT

public:
    TTraffic(std::unique_ptr<TTrafficModel> model, QObject* parent);

    TTrafficModel& Model() const { return *Current; }

    // Runs `ticks` ticks of the model, then tells they have run.
    void Advance(int ticks, const TScreen& screen);
    // Runs `ticks` ticks that nobody sees: the trains move, the frame waits.
    void AdvanceUnseen(int ticks);
    // Brings the frame up to the ticks nobody saw, then tells they have run.
    void CatchUp();
    // Another map and trains in place of these.
    void Replace(std::unique_ptr<TTrafficModel> model);

signals:
    // After every tick, seen or not, for what must follow each one (the
    // chart's samples); not for drawing, which Ticked is for.
    void TickRun();
    void Ticked();
    void AboutToReplace();
    void Replaced();

private:
    std::unique_ptr<TTrafficModel> Current;
};

}  // namespace Mivel
