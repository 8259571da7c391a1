/*
 * Ties key combinations to the signals of TWindowKeys and keeps a list of those shortcuts that
 * depend on something running. The constructor fills the list once; SetRunning then switches its
 * members on and off together, leaving the other keys as they are.
 */
#include "app/keys/Keyboard.h"

#include "app/keys/WindowShortcuts.h"

namespace Mivel {

TWindowKeys::TWindowKeys(QWidget* window) : QObject(window)
{
    // A shortcut not passed through this helper stays enabled while SetRunning(false) holds, as
    // Quit, FullScreen, Back and the two Open keys do. A new key that acts on the running trains
    // has to be wrapped in it.
    const auto running = [this](std::vector<QShortcut*> shortcuts) {
        RunningKeys.insert(RunningKeys.end(), shortcuts.begin(), shortcuts.end());
    };
    running(AddWindowShortcuts(this, window, {Qt::Key_P}, &TWindowKeys::PlayOrPause));
    running(AddWindowShortcuts(this, window, {Qt::Key_S}, &TWindowKeys::Reverse));
    AddWindowShortcuts(this, window, {Qt::CTRL | Qt::Key_Q}, &TWindowKeys::Quit);
    running(AddWindowShortcuts(this, window, {Qt::Key_Plus, Qt::Key_Equal}, &TWindowKeys::Faster));
    running(AddWindowShortcuts(this, window, {Qt::Key_Minus}, &TWindowKeys::Slower));
    running(AddWindowShortcuts(this, window, {Qt::CTRL | Qt::Key_0}, &TWindowKeys::RealTime));
    running(AddWindowShortcuts(this, window, {QKeySequence::Save}, &TWindowKeys::Screenshot));
    AddWindowShortcuts(this, window, {Qt::Key_F11}, &TWindowKeys::FullScreen);
    AddWindowShortcuts(this, window, {Qt::Key_Escape}, &TWindowKeys::Back);
    running(AddWindowShortcuts(this, window, {Qt::Key_BracketRight}, &TWindowKeys::NextTrain));
    running(AddWindowShortcuts(this, window, {Qt::Key_BracketLeft}, &TWindowKeys::PreviousTrain));
    running(AddWindowShortcuts(this, window, {Qt::Key_M}, &TWindowKeys::Mute));
    AddWindowShortcuts(this, window, {QKeySequence::Open}, &TWindowKeys::OpenLineFile);
    AddWindowShortcuts(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_O}, &TWindowKeys::OpenCityLine);
    // The chart key is switched with the running keys as well.
    running(AddWindowShortcuts(this, window, {Qt::Key_G}, &TWindowKeys::Chart));
}

void TWindowKeys::SetRunning(bool running)
{
    for (QShortcut* shortcut : RunningKeys)
        shortcut->setEnabled(running);
}

}  // namespace Mivel
