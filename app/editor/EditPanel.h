#pragma once

#include "app/editor/EditDocument.h"

#include <QFrame>

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace Mivel {

class TColourButton;

// The panel column while a line file is edited: the file's name, its lines
// (add one, remove one, select one), the selected line's fields within the
// format's ranges, what keeps the file from running, and the buttons that
// save it and run it. Each field typed in is one step of the history once
// it is left; until then the box keeps its own undo.
class TEditPanel : public QFrame {
    Q_OBJECT

public:
    explicit TEditPanel(QWidget* parent);

    // Shows and edits `document`, or nothing.
    void SetDocument(TEditDocument* document);

    // The first of its controls, where the focus goes into the panel.
    QWidget* FirstControl() const;

    QLineEdit* FileName = nullptr;
    QLabel* SavedAs = nullptr;  // the file's name on disk, or that it has none yet
    QListWidget* Lines = nullptr;
    QPushButton* AddLine = nullptr;
    QPushButton* RemoveLine = nullptr;
    QLineEdit* LineName = nullptr;
    QLineEdit* Code = nullptr;
    TColourButton* Colour = nullptr;
    QSpinBox* Trains = nullptr;
    QDoubleSpinBox* Headway = nullptr;
    QDoubleSpinBox* Speed = nullptr;
    QDoubleSpinBox* Dwell = nullptr;
    QCheckBox* Loop = nullptr;
    QCheckBox* Draw = nullptr;
    QLabel* Note = nullptr;  // what keeps the file from running, or why a value was refused
    QPushButton* Save = nullptr;
    QPushButton* Run = nullptr;

signals:
    void SaveClicked();
    void RunClicked();

private:
    void CreateControls();
    void ConnectFields();
    // Shows the document as it is now.
    void Refresh();
    // The selected line with one field changed, as one step; or, refused,
    // the field as it was and why.
    void ChangeLine(const QString& action, const std::function<void(TFileLine&)>& change, const QString& refusal = {});

    TEditDocument* Document = nullptr;
    QString Refusal;  // shown until the next change
};

}  // namespace Mivel
