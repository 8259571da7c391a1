#pragma once

#include <QObject>

#include <vector>

class QShortcut;
class QWidget;

namespace Mivel {

// The editor's keys, wherever the focus is in the window: Ctrl+E, Ctrl+N
// and Ctrl+Shift+S always; while editing, Ctrl+S, undo (Ctrl+Z), redo
// (Ctrl+Shift+Z, Ctrl+Y) and F6. A box being typed in keeps Ctrl+Z for its
// own undo.
class TEditorKeys : public QObject {
    Q_OBJECT

public:
    explicit TEditorKeys(QWidget* window);

    // The keys that only mean something while editing work, or not.
    void SetEditing(bool editing);

signals:
    void Edit();         // Ctrl+E
    void New();          // Ctrl+N
    void SaveAs();       // Ctrl+Shift+S
    void Save();         // Ctrl+S
    void Undo();         // Ctrl+Z
    void Redo();         // Ctrl+Shift+Z, Ctrl+Y
    void SwitchFocus();  // F6: between the map and the panel

private:
    std::vector<QShortcut*> EditingKeys;
};

}  // namespace Mivel
