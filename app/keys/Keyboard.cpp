#include "app/keys/Keyboard.h"

#include "app/Application.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <initializer_list>

namespace Mivel {

namespace {

template <typename Signal>
std::vector<QShortcut*> AddKeys(TWindowKeys* keys, QWidget* window, std::initializer_list<QKeySequence> sequences,
                                Signal signal)
{
    std::vector<QShortcut*> shortcuts;
    for (const QKeySequence& sequence : sequences) {
        auto* shortcut = new QShortcut(sequence, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, keys, [keys, signal] { GuardHandler([&] { (keys->*signal)(); }); });
        shortcuts.push_back(shortcut);
    }
    return shortcuts;
}

}  // namespace

TWindowKeys::TWindowKeys(QWidget* window) : QObject(window)
{
    const auto running = [this](std::vector<QShortcut*> shortcuts) {
        RunningKeys.insert(RunningKeys.end(), shortcuts.begin(), shortcuts.end());
    };
    running(AddKeys(this, window, {Qt::Key_P}, &TWindowKeys::PlayOrPause));
    running(AddKeys(this, window, {Qt::Key_S}, &TWindowKeys::Reverse));
    AddKeys(this, window, {Qt::CTRL | Qt::Key_Q}, &TWindowKeys::Quit);
    running(AddKeys(this, window, {Qt::Key_Plus, Qt::Key_Equal}, &TWindowKeys::Faster));
    running(AddKeys(this, window, {Qt::Key_Minus}, &TWindowKeys::Slower));
    running(AddKeys(this, window, {Qt::CTRL | Qt::Key_0}, &TWindowKeys::RealTime));
    running(AddKeys(this, window, {QKeySequence::Save}, &TWindowKeys::Screenshot));
    AddKeys(this, window, {Qt::Key_F11}, &TWindowKeys::FullScreen);
    AddKeys(this, window, {Qt::Key_Escape}, &TWindowKeys::Back);
    running(AddKeys(this, window, {Qt::Key_BracketRight}, &TWindowKeys::NextTrain));
    running(AddKeys(this, window, {Qt::Key_BracketLeft}, &TWindowKeys::PreviousTrain));
    running(AddKeys(this, window, {Qt::Key_M}, &TWindowKeys::Mute));
    AddKeys(this, window, {QKeySequence::Open}, &TWindowKeys::OpenLineFile);
    AddKeys(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_O}, &TWindowKeys::OpenCityLine);
    running(AddKeys(this, window, {Qt::Key_G}, &TWindowKeys::Chart));
}

void TWindowKeys::SetRunning(bool running)
{
    for (QShortcut* shortcut : RunningKeys)
        shortcut->setEnabled(running);
}

}  // namespace Mivel
