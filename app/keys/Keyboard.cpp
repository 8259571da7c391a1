#include "app/keys/Keyboard.h"

#include "app/Application.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <initializer_list>

namespace Mivel {

namespace {

template <typename Signal>
void AddKeys(TWindowKeys* keys, QWidget* window, std::initializer_list<QKeySequence> sequences, Signal signal)
{
    for (const QKeySequence& sequence : sequences) {
        auto* shortcut = new QShortcut(sequence, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, keys, [keys, signal] { GuardHandler([&] { (keys->*signal)(); }); });
    }
}

}  // namespace

TWindowKeys::TWindowKeys(QWidget* window) : QObject(window)
{
    AddKeys(this, window, {Qt::Key_P}, &TWindowKeys::PlayOrPause);
    AddKeys(this, window, {Qt::Key_S}, &TWindowKeys::Reverse);
    AddKeys(this, window, {Qt::CTRL | Qt::Key_Q}, &TWindowKeys::Quit);
    AddKeys(this, window, {Qt::Key_Plus, Qt::Key_Equal}, &TWindowKeys::Faster);
    AddKeys(this, window, {Qt::Key_Minus}, &TWindowKeys::Slower);
    AddKeys(this, window, {Qt::CTRL | Qt::Key_0}, &TWindowKeys::RealTime);
    AddKeys(this, window, {QKeySequence::Save}, &TWindowKeys::Screenshot);
    AddKeys(this, window, {Qt::Key_F11}, &TWindowKeys::FullScreen);
    AddKeys(this, window, {Qt::Key_Escape}, &TWindowKeys::Back);
    AddKeys(this, window, {Qt::Key_BracketRight}, &TWindowKeys::NextTrain);
    AddKeys(this, window, {Qt::Key_BracketLeft}, &TWindowKeys::PreviousTrain);
    AddKeys(this, window, {Qt::Key_M}, &TWindowKeys::Mute);
    AddKeys(this, window, {QKeySequence::Open}, &TWindowKeys::OpenLineFile);
    AddKeys(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_O}, &TWindowKeys::OpenCityLine);
    AddKeys(this, window, {Qt::Key_G}, &TWindowKeys::Chart);
}

}  // namespace Mivel
