#pragma once

#include "gtfs/FeedProblem.h"
#include "gtfs/FeedSource.h"
#include "gtfs/WatchedFeed.h"
#include "line/LineFile.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace Mivel {

class TFeedDialog;
class TFeedWork;

// Runs the lines of a GTFS feed in the main window: the user picks the
// routes, the day and the time in a dialog, and the import is handed on. A
// bad feed is told in a message box, and what runs goes on untouched. The
// feed is read once, on a thread of its own, while the window goes on
// running; a progress bar with Cancel shows when that takes a while.
class TFeedOpener : public QObject {
    Q_OBJECT

public:
    explicit TFeedOpener(QWidget* window);

    // Starts opening the feed at `path`; a feed asked for while another is
    // being opened is let be.
    void Open(const QString& path);
    // Whether a feed is being read or imported.
    bool Busy() const;
    // The step under way, while Busy.
    TFeedWork* Step() const;

    // Shows the dialog; whether the user chose OK. Tests answer it here.
    std::function<bool(TFeedDialog& dialog)> Ask;
    // Tells why the feed at `path` was refused, a problem a line: by
    // default a message box over the window.
    std::function<void(const QString& path, const QStringList& problems)> Refused;
    // Asked once the import is made, before it replaces what runs: whether
    // it may. Nothing set, it may.
    std::function<bool()> MayReplace;
    // Where the feed's files are read from; called on the reading thread.
    // Tests slow the reading down here.
    std::function<std::unique_ptr<TFeedSource>(const std::string& path, TFeedProblems& problems)> OpenSource;

signals:
    // The lines imported, and the plain map they run on.
    void Imported(const TLineFile& file, const QImage& picture);

private:
    struct TOpening;

    // Runs `work` on the feed at `path` on its thread, then `then` unless
    // it was cancelled.
    void Start(const QString& path, const QString& label, std::function<void(const TImportWatch& watch)> work,
               std::function<void()> then);
    void Listed(const std::shared_ptr<TOpening>& opening);
    void Finished(const std::shared_ptr<TOpening>& opening);

    QWidget* const Window;
    QPointer<TFeedWork> Work;
};

}  // namespace Mivel
