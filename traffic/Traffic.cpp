/*
 * Holds the model shown and passes ticks, jumps and replacements to it, signalling after each so
 * that listeners follow. Calls that move trains do nothing while a map without trains is shown.
 */
#include "traffic/Traffic.h"

#include <utility>

namespace Mivel {

// CurrentTrains is declared before Current and so is set first, while `model` still holds the
// pointer; the other order would read null after the move.
TTraffic::TTraffic(std::unique_ptr<TTrafficModel> model, QObject* parent)
    : QObject(parent), CurrentTrains(model.get()), Current(std::move(model))
{
}

void TTraffic::Advance(int ticks, const TScreen& screen)
{
    if (!CurrentTrains)
        return;
    // Trains that keep to timetables stand where the tick alone puts them:
    // only the last tick of several needs drawing.
    const int unseen = CurrentTrains->EveryLineTimetabled() ? ticks - 1 : 0;
    for (int i = 0; i < ticks; ++i) {
        // With 5 ticks and every line timetabled, `unseen` is 4: four ticks only move the trains
        // and the fifth draws. Otherwise it is 0 and each tick draws.
        if (i < unseen)
            CurrentTrains->TickUnseen();
        else
            CurrentTrains->Tick(screen);
        emit TickRun();
    }
    emit Ticked();
}

void TTraffic::AdvanceUnseen(int ticks)
{
    if (!CurrentTrains)
        return;
    for (int i = 0; i < ticks; ++i) {
        CurrentTrains->TickUnseen();
        emit TickRun();
    }
}

void TTraffic::CatchUp()
{
    if (!CurrentTrains)
        return;
    CurrentTrains->CatchUp();
    emit Ticked();
}

void TTraffic::JumpToTime(std::int64_t centiseconds)
{
    if (!CurrentTrains || !CurrentTrains->Clock())
        return;
    CurrentTrains->JumpToTime(centiseconds);
    emit Jumped();
    emit Ticked();
}

void TTraffic::Replace(std::unique_ptr<TTrafficModel> model)
{
    TTrafficModel* const trains = model.get();
    Put(std::move(model), trains);
}

void TTraffic::ShowMap(std::unique_ptr<TMapModel> map)
{
    Put(std::move(map), nullptr);
}

void TTraffic::Put(std::unique_ptr<TMapModel> model, TTrafficModel* trains)
{
    // Listeners must hear this before the assignment below, which destroys the old model.
    emit AboutToReplace();
    Current = std::move(model);
    CurrentTrains = trains;
    emit Replaced();
}

}  // namespace Mivel
