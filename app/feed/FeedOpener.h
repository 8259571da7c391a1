#pragma once

#include "line/LineFile.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Mivel {

class TFeedDialog;

// Runs the lines of a GTFS feed in the main window: the user picks the
// routes, the day and the time in a dialog, and the import is handed on. A
// bad feed is told in a message box, in the words the import tool prints,
// and what runs goes on untouched.
class TFeedOpener : public QObject {
    Q_OBJECT

public:
    explicit TFeedOpener(QWidget* window);

    void Open(const QString& path);

    // Shows the dialog; whether the user chose OK. Tests answer it here.
    std::function<bool(TFeedDialog& dialog)> Ask;
    // Tells why the feed at `path` was refused, a problem a line: by
    // default a message box over the window.
    std::function<void(const QString& path, const QStringList& problems)> Refused;
    // Asked once the import is made, before it replaces what runs: whether
    // it may. Nothing set, it may.
    std::function<bool()> MayReplace;

signals:
    // The lines imported, and the plain map they run on.
    void Imported(const TLineFile& file, const QImage& picture);

private:
    QWidget* const Window;
};

}  // namespace Mivel
