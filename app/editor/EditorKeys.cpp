/*
 * Sets up the editor's keyboard shortcuts and turns some of them on and off. New, Edit and SaveAs
 * stay on throughout; the others are gathered in EditingKeys, which SetEditing switches together.
 */
#include "app/editor/EditorKeys.h"

#include "app/keys/WindowShortcuts.h"

namespace Mivel {

TEditorKeys::TEditorKeys(QWidget* window) : QObject(window)
{
    using enum TKeyGroup;
    AddWindowShortcuts(this, window, {QKeySequence::New}, &TEditorKeys::New, Files, tr("New line file over a picture…"));
    AddWindowShortcuts(this, window, {Qt::CTRL | Qt::Key_E}, &TEditorKeys::Edit, Files,
                       tr("Edit what runs, or run what is edited"));
    AddWindowShortcuts(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, &TEditorKeys::SaveAs, Files,
                       tr("Save as a line file, with its map…"));
    // AddWindowShortcuts returns a list because one action can have several keys, as redo does
    // with Ctrl+Shift+Z and Ctrl+Y; both must be switched.
    const auto editing = [this](const std::vector<QShortcut*>& shortcuts) {
        EditingKeys.insert(EditingKeys.end(), shortcuts.begin(), shortcuts.end());
    };
    editing(AddWindowShortcuts(this, window, {QKeySequence::Save}, &TEditorKeys::Save, Editing,
                               tr("While editing: save the line file")));
    editing(AddWindowShortcuts(this, window, {QKeySequence::Undo}, &TEditorKeys::Undo, Editing,
                               tr("While editing: undo")));
    editing(AddWindowShortcuts(this, window, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
                               &TEditorKeys::Redo, Editing, tr("While editing: redo")));
    editing(AddWindowShortcuts(this, window, {Qt::Key_F6}, &TEditorKeys::SwitchFocus, Editing,
                               tr("While editing: between the map and the panel")));
    // Has to come last, as it reaches only the shortcuts gathered so far; one added later would
    // start enabled.
    SetEditing(false);
}

void TEditorKeys::SetEditing(bool editing)
{
    for (QShortcut* shortcut : EditingKeys)
        shortcut->setEnabled(editing);
}

}  // namespace Mivel
