/*
 * Owns the running model and announces what happens to it: `TickRun` follows each tick, `Ticked` a
 * batch that was drawn or caught up.
 */
#include "traffic/Traffic.h"

#include <utility>

namespace Mivel {

TTraffic::TTraffic(std::unique_ptr<TTrafficModel> model, QObject* parent)
    : QObject(parent), Current(std::move(model))
{
}

void TTraffic::Advance(int ticks, const TScreen& screen)
{
    for (int i = 0; i < ticks; ++i) {
        Current->Tick(screen);
        emit TickRun();
    }
    emit Ticked();
}

void TTraffic::AdvanceUnseen(int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        Current->TickUnseen();
        emit TickRun();
    }
}

void TTraffic::CatchUp()
{
    Current->CatchUp();
    emit Ticked();
}

void TTraffic::Replace(std::unique_ptr<TTrafficModel> model)
{
    emit AboutToReplace();
    // The assignment destroys the old model, so references obtained from `Model()` end here.
    Current = std::move(model);
    emit Replaced();
}

}  // namespace Mivel
