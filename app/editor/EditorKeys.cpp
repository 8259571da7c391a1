/*
 * Ties key sequences to this object's signals and gathers in `EditingKeys` the shortcuts that
 * SetEditing turns on and off together. Those for Edit, New and SaveAs are not gathered, so they
 * keep working in either state.
 */
#include "app/editor/EditorKeys.h"

#include "app/keys/WindowShortcuts.h"

namespace Mivel {

TEditorKeys::TEditorKeys(QWidget* window) : QObject(window)
{
    AddWindowShortcuts(this, window, {Qt::CTRL | Qt::Key_E}, &TEditorKeys::Edit);
    AddWindowShortcuts(this, window, {QKeySequence::New}, &TEditorKeys::New);
    AddWindowShortcuts(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, &TEditorKeys::SaveAs);
    for (auto* shortcut : AddWindowShortcuts(this, window, {QKeySequence::Save}, &TEditorKeys::Save))
        EditingKeys.push_back(shortcut);
    for (auto* shortcut : AddWindowShortcuts(this, window, {QKeySequence::Undo}, &TEditorKeys::Undo))
        EditingKeys.push_back(shortcut);
    for (auto* shortcut :
         AddWindowShortcuts(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, &TEditorKeys::Redo))
        EditingKeys.push_back(shortcut);
    for (auto* shortcut : AddWindowShortcuts(this, window, {Qt::Key_F6}, &TEditorKeys::SwitchFocus))
        EditingKeys.push_back(shortcut);
    // Comes last, because it reaches only the shortcuts already gathered.
    SetEditing(false);
}

void TEditorKeys::SetEditing(bool editing)
{
    for (QShortcut* shortcut : EditingKeys)
        shortcut->setEnabled(editing);
}

}  // namespace Mivel
