#pragma once

#include "app/choosers/FileChooser.h"
#include "linefile/LineFileReader.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Mivel {

// Opens line files for the main window: from a file dialog, or dropped on the
// window; a feed chosen or dropped the same way is handed on: a .zip, a
// folder, or a folder by one of its .txt tables. A good file is handed on;
// a bad one is told in a message box that lists its problems, and what runs
// goes on untouched.
class TLineFileOpener : public QObject {
    Q_OBJECT

public:
    explicit TLineFileOpener(QWidget* window);

    // Asks for a line file in a dialog, and opens the one chosen.
    void Choose();
    void Open(const QString& path);

    // What the dialog lists.
    static QString DialogFilter();

    // Where Choose asks, from the last file's folder: by default a dialog
    // over the window.
    TFileChooser AskPath;
    // Tells why the file at `path` was refused, a problem a line: by default
    // a message box over the window. Tests listen here instead.
    std::function<void(const QString& path, const QStringList& problems)> Refused;
    // Asked once a good file is read, before it replaces what runs: whether
    // it may. Nothing set, it may.
    std::function<bool()> MayReplace;

signals:
    void Opened(const TLineFileLoad& load);
    void FeedChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* const Window;
    QString Folder;  // where the dialog opens: the last file's folder
};

}  // namespace Mivel
