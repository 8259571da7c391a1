#include "app/editor/EditorKeys.h"

#include "app/Application.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <initializer_list>

namespace Mivel {

namespace {

template <typename Signal>
std::vector<QShortcut*> AddKeys(TEditorKeys* keys, QWidget* window, std::initializer_list<QKeySequence> sequences,
                                Signal signal)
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

}  // namespace

TEditorKeys::TEditorKeys(QWidget* window) : QObject(window)
{
    AddKeys(this, window, {Qt::CTRL | Qt::Key_E}, &TEditorKeys::Edit);
    AddKeys(this, window, {QKeySequence::New}, &TEditorKeys::New);
    AddKeys(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, &TEditorKeys::SaveAs);
    for (auto* shortcut : AddKeys(this, window, {QKeySequence::Save}, &TEditorKeys::Save))
        EditingKeys.push_back(shortcut);
    for (auto* shortcut : AddKeys(this, window, {QKeySequence::Undo}, &TEditorKeys::Undo))
        EditingKeys.push_back(shortcut);
    for (auto* shortcut :
         AddKeys(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, &TEditorKeys::Redo))
        EditingKeys.push_back(shortcut);
    for (auto* shortcut : AddKeys(this, window, {Qt::Key_F6}, &TEditorKeys::SwitchFocus))
        EditingKeys.push_back(shortcut);
    SetEditing(false);
}

void TEditorKeys::SetEditing(bool editing)
{
    for (QShortcut* shortcut : EditingKeys)
        shortcut->setEnabled(editing);
}

}  // namespace Mivel
