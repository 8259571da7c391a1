/*
 * Takes a path from a dialog or from a drop on the window and sends both through Open, which sorts
 * it by name and kind. A feed leaves unread through FeedChosen; anything else is read here as a
 * line file and ends in Opened, in Refused with its problems, or in nothing when MayReplace says
 * no. Folder carries the last path's folder over to the next dialog.
 */
#include "app/opening/LineFileOpener.h"

#include "app/opening/ProblemBox.h"
#include "linefile/LineFileMessages.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace Mivel {

namespace {

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

}  // namespace

TLineFileOpener::TLineFileOpener(QWidget* window)
    : QObject(window),
      AskPath(AskToOpen(window, tr("Open a line file or a feed"), DialogFilter())),
      Refused([window](const QString& path, const QStringList& problems) {
          ShowProblems(window, tr("The line file \"%1\" cannot be opened.").arg(QFileInfo(path).fileName()), problems);
      }),
      Window(window),
      Folder(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
{
    Window->setAcceptDrops(true);
    Window->installEventFilter(this);
}

QString TLineFileOpener::DialogFilter()
{
    return tr("Line files and feeds (*.mivel.json *.zip stops.txt);;Line files (*.mivel.json);;GTFS feeds (*.zip);;"
              "GTFS feed folders, by a file of theirs (*.txt);;JSON files (*.json);;All files (*)");
}

void TLineFileOpener::Choose()
{
    const QString path = AskPath(Folder);
    if (!path.isEmpty())
        Open(path);
}

void TLineFileOpener::Open(const QString& path)
{
    const QFileInfo file(path);
    // Set before the path is sorted or read, so even a refused file moves the next dialog; for a
    // dropped folder /data/feed this is its parent, /data.
    Folder = file.absolutePath();
    if (path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        emit FeedChosen(path);
        return;
    }
    // A file dialog picks files only: a feed's folder is chosen by one of
    // its tables, stops.txt or any other.
    if (file.isDir() || path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        // /data/feed/stops.txt gives /data/feed, while a folder gives itself.
        emit FeedChosen(QDir::cleanPath(file.isDir() ? file.absoluteFilePath() : file.absolutePath()));
        return;
    }
    const TLineFileLoad load = ReadLineFile(path.toStdString());
    if (load.File) {
        // Asked only after a successful read, so a bad file never raises the question; a no drops
        // the load without a signal.
        if (!MayReplace || MayReplace())
            emit Opened(load);
        return;
    }
    QStringList problems;
    for (const TLineFileProblem& problem : load.Problems)
        problems.append(LineFileMessage(problem, path));
    Refused(path, problems);
}

bool TLineFileOpener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Window)
        return false;
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // Any single local file is accepted here, whatever its kind; Open judges it after the
        // drop.
        if (!DraggedFile(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (!path.isEmpty()) {
            // The queued call holds its own copy of the path, and Qt discards it if this object is
            // destroyed first.
            drop->acceptProposedAction();
            // Once the drop is over: the message box of a bad file would
            // otherwise open inside the drag and drop's own event loop.
            QMetaObject::invokeMethod(this, [this, path] { Open(path); }, Qt::QueuedConnection);
            return true;
        }
    }
    return false;
}

}  // namespace Mivel
