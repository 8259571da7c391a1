#pragma once

#include "app/Application.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Mivel {

// Where a key stands among the window's, as its menu and its table of keys
// list them.
enum class TKeyGroup { Files, Editing, Animation, Trains, View, Program };
inline constexpr char KeyGroupProperty[] = "keyGroup";  // a shortcut's group

// Makes `sequences` shortcuts of `window` that emit `signal` of `keys`, each
// call guarded as a handler is; returns them, so that they can be turned
// off together. The first says what it does, `action`, and in which group,
// so that the window can list its keys (see DescribedShortcuts).
template <typename TKeys, typename TSignal>
std::vector<QShortcut*> AddWindowShortcuts(TKeys* keys, QWidget* window, std::initializer_list<QKeySequence> sequences,
                                           TSignal signal, TKeyGroup group, const QString& action)
{
    std::vector<QShortcut*> shortcuts;
    for (const QKeySequence& sequence : sequences) {
        auto* shortcut = new QShortcut(sequence, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, keys,
                         [keys, signal] { GuardHandler([&] { (keys->*signal)(); }); });
        shortcuts.push_back(shortcut);
    }
    shortcuts.front()->setWhatsThis(action);
    shortcuts.front()->setProperty(KeyGroupProperty, static_cast<int>(group));
    return shortcuts;
}

inline TKeyGroup GroupOf(const QShortcut* shortcut)
{
    return static_cast<TKeyGroup>(shortcut->property(KeyGroupProperty).toInt());
}

// The shortcuts of `window` that say what they do, group by group, each in
// the order they were made: one a key, whatever other keys do the same.
inline std::vector<QShortcut*> DescribedShortcuts(const QWidget* window)
{
    std::vector<QShortcut*> described;
    for (QShortcut* shortcut : window->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        if (!shortcut->whatsThis().isEmpty())
            described.push_back(shortcut);
    std::stable_sort(described.begin(), described.end(),
                     [](const QShortcut* a, const QShortcut* b) { return GroupOf(a) < GroupOf(b); });
    return described;
}

}  // namespace Mivel
