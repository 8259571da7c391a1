/*
 * Binds the window's keys to the signals of TWindowKeys and switches off those that make no sense
 * at the moment. The constructor makes the shortcuts and keeps in RunningKeys the ones that depend
 * on the lines running. SetRunning and SetClockShown may come in either order, as each stores its
 * flag and has EnableClockKey weigh both.
 */
#include "app/keys/Keyboard.h"

#include "app/keys/WindowShortcuts.h"

namespace Mivel {

TWindowKeys::TWindowKeys(QWidget* window) : QObject(window)
{
    using enum TKeyGroup;
    // Each key once, in the order the window lists them within their groups;
    // those about what runs, turned off while a line file is edited.
    const auto key = [this, window](std::initializer_list<QKeySequence> sequences, void (TWindowKeys::*signal)(),
                                    TKeyGroup group, const QString& action, bool whileRunning = false) {
        // One action may have several sequences and so several shortcuts; all of them are kept, so
        // that they go on and off together.
        const std::vector<QShortcut*> shortcuts = AddWindowShortcuts(this, window, sequences, signal, group, action);
        if (whileRunning)
            RunningKeys.insert(RunningKeys.end(), shortcuts.begin(), shortcuts.end());
    };
    constexpr bool WhileRunning = true;
    key({QKeySequence::Open}, &TWindowKeys::OpenLineFile, Files, tr("Open a line file or a GTFS feed…"));
    key({Qt::CTRL | Qt::SHIFT | Qt::Key_O}, &TWindowKeys::OpenCityLine, Files, tr("Back to the city line"));
    key({QKeySequence::Save}, &TWindowKeys::Screenshot, Files, tr("Save a picture of the map in the Pictures folder"),
        WhileRunning);
    key({Qt::Key_P}, &TWindowKeys::PlayOrPause, Animation, tr("Pause, or resume"), WhileRunning);
    key({Qt::Key_S}, &TWindowKeys::Reverse, Animation, tr("Reverse every train"), WhileRunning);
    // On many layouts plus is Shift with the equals key, so the equals key alone works too.
    key({Qt::Key_Plus, Qt::Key_Equal}, &TWindowKeys::Faster, Animation, tr("Faster"), WhileRunning);
    key({Qt::Key_Minus}, &TWindowKeys::Slower, Animation, tr("Slower"), WhileRunning);
    key({Qt::CTRL | Qt::Key_0}, &TWindowKeys::RealTime, Animation, tr("Real time"), WhileRunning);
    // Made apart from the others because it needs a clock on show as well as running lines; in
    // RunningKeys it would follow the one condition alone.
    ClockKey = AddWindowShortcuts(this, window, {Qt::CTRL | Qt::Key_G}, &TWindowKeys::GoToTime, Animation,
                                  tr("Go to a time of the timetable"))
                   .front();
    // Sets the key's first state from the two flags, and has to come after ClockKey is assigned.
    EnableClockKey();
    key({Qt::Key_M}, &TWindowKeys::Mute, Animation, tr("Sound off, or on"), WhileRunning);
    key({Qt::Key_BracketRight}, &TWindowKeys::NextTrain, Trains, tr("Follow the next train"), WhileRunning);
    key({Qt::Key_BracketLeft}, &TWindowKeys::PreviousTrain, Trains, tr("Follow the previous train"), WhileRunning);
    // Not tied to running, so that Escape still leaves full screen while a line file is edited.
    key({Qt::Key_Escape}, &TWindowKeys::Back, Trains, tr("Leave full screen, or stop following"));
    key({Qt::Key_G}, &TWindowKeys::Chart, View, tr("Show or hide the time–distance chart"), WhileRunning);
    key({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, &TWindowKeys::ZoomIn, View, tr("Zoom in"));
    key({Qt::CTRL | Qt::Key_Minus}, &TWindowKeys::ZoomOut, View, tr("Zoom out"));
    key({Qt::CTRL | Qt::Key_1}, &TWindowKeys::ShowWholeMap, View, tr("Show the whole map"));
    key({Qt::Key_F11}, &TWindowKeys::FullScreen, View, tr("Full screen, or back"));
    key({QKeySequence::HelpContents}, &TWindowKeys::Help, Program, tr("Show the keys"));
    key({Qt::CTRL | Qt::Key_Q}, &TWindowKeys::Quit, Program, tr("Quit"));
}

// Keys outside RunningKeys, such as those for opening, zooming, help and quitting, keep working
// when `running` is false.
void TWindowKeys::SetRunning(bool running)
{
    Running = running;
    for (QShortcut* shortcut : RunningKeys)
        shortcut->setEnabled(running);
    // The clock key is not in the loop above, so it is brought up to date here.
    EnableClockKey();
}

void TWindowKeys::SetClockShown(bool shown)
{
    ClockShown = shown;
    EnableClockKey();
}

// With lines running but no clock shown the key is off, and it comes on with SetClockShown(true).
void TWindowKeys::EnableClockKey()
{
    ClockKey->setEnabled(Running && ClockShown);
}

}  // namespace Mivel
