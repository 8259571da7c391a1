#pragma once

#include "app/choosers/FileChooser.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace Mivel {

// The optional OpenStreetMap extract to draw the streets under a feed's
// lines from: a button that asks for one, its file's name once chosen, and
// a button that clears it for the plain map.
class TExtractChoice : public QWidget {
    Q_OBJECT

public:
    // The chooser first asks in `folder`.
    TExtractChoice(const QString& folder, QWidget* parent = nullptr);

    // The extract chosen; empty for the plain map.
    QString Path() const { return Chosen; }
    void SetPath(const QString& path);

    // Where the user picks the extract: by default a file dialog. Tests
    // answer here.
    TFileChooser AskPath;

    QPushButton* Choose = nullptr;
    QLabel* Name = nullptr;
    QPushButton* Clear = nullptr;

private:
    QString Folder;
    QString Chosen;
};

}  // namespace Mivel
