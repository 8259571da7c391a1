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
class TPlaybackSpeed;

// Runs the lines of a GTFS feed in the main window: the user picks the
// routes, the day, the time, the service, the speed and perhaps a street
// map in a dialog, and the import is handed on, then run at that speed. A
// bad feed, or a bad extract, is told in a message box, and what runs goes
// on untouched. The feed, and the extract, are read once, on a thread of
// their own, while the window goes on running; a progress bar with Cancel
// shows when that takes a while.
class TFeedOpener : public QObject {
    Q_OBJECT

public:
    // The lines imported run at the speed chosen, set on `speed`.
    TFeedOpener(QWidget* window, TPlaybackSpeed& speed);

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
    // Tells what an extract lacks, the lines being run over what it has:
    // by default nothing. The window shows it over the map.
    std::function<void(const QString& text)> Noticed;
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
    void Start(const QString& path, const QString& label,
               std::function<void(const TImportWatch& watch, TFeedWork& step)> work, std::function<void()> then);
    void Listed(const std::shared_ptr<TOpening>& opening);
    void Finished(const std::shared_ptr<TOpening>& opening);

    QWidget* const Window;
    TPlaybackSpeed& Speed;
    QPointer<TFeedWork> Work;
};

}  // namespace Mivel
