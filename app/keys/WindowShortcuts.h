#pragma once

#include "app/Application.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace Mivel {

// Makes `sequences` shortcuts of `window` that emit `signal` of `keys`, each
// call guarded as a handler is; returns them, so that they can be turned
// off together.
template <typename TKeys, typename TSignal>
std::vector<QShortcut*> AddWindowShortcuts(TKeys* keys, QWidget* window, std::initializer_list<QKeySequence> sequences,
                                           TSignal signal)
{
    std::vector<QShortcut*> shortcuts;
    for (const QKeySequence& sequence : sequences) {
        auto* shortcut = new QShortcut(sequence, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, keys,
                         [keys, signal] { GuardHandler([&] { (keys->*signal)(); }); });
        shortcuts.push_back(shortcut);
    }
    return shortcuts;
}

}  // namespace Mivel
