/*
 * Takes a line file from the file dialog or from a drop on the window; both ways end in Open. Open
 * reads the file, then either emits Opened with the load or turns the problems into messages for
 * Refused, which starts out as a message box over the window. A drop is only queued by the event
 * filter and opened later from the event loop.
 */
#include "app/linefile/LineFileOpener.h"

#include "linefile/LineFileMessages.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace Mivel {

namespace {

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data)
{
    // Several files or a remote one give an empty path, which the event filter takes as a drag to
    // leave alone.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

// Beyond this many problems the box lists the first ones, and all of them
// under its details.
constexpr int ProblemsShown = 12;

void ShowProblems(QWidget* window, const QString& path, const QStringList& lines)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                    TLineFileOpener::tr("The line file \"%1\" cannot be opened.").arg(QFileInfo(path).fileName()),
                    QMessageBox::Ok, window);
    if (lines.size() <= ProblemsShown) {
        box.setInformativeText(lines.join(QLatin1Char('\n')));
    } else {
        // Of 15 problems, 12 are listed here and the last line counts 3 more.
        const int more = static_cast<int>(lines.size()) - ProblemsShown;
        box.setInformativeText(QStringList(lines.mid(0, ProblemsShown)).join(QLatin1Char('\n')) + QLatin1Char('\n')
                               + TLineFileOpener::tr("… and %n more.", nullptr, more));
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    }
    box.exec();
}

}  // namespace

TLineFileOpener::TLineFileOpener(QWidget* window)
    : QObject(window),
      Refused([window](const QString& path, const QStringList& problems) { ShowProblems(window, path, problems); }),
      Window(window),
      Folder(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
{
    // Without this the window gets no drag or drop events for the filter to see.
    Window->setAcceptDrops(true);
    Window->installEventFilter(this);
}

QString TLineFileOpener::DialogFilter()
{
    return tr("Line files (*.mivel.json);;JSON files (*.json);;All files (*)");
}

void TLineFileOpener::Choose()
{
    const QString path = QFileDialog::getOpenFileName(Window, tr("Open a line file"), Folder, DialogFilter());
    if (!path.isEmpty())
        Open(path);
}

void TLineFileOpener::Open(const QString& path)
{
    // Set before the file is read, so the next dialog starts in this folder even if the file is
    // refused.
    Folder = QFileInfo(path).absolutePath();
    const TLineFileLoad load = ReadLineFile(path.toStdString());
    if (load.File) {
        // Asked only once the file has been read well, so a bad one never raises the question.
        // Unset, it counts as a yes; a no drops the load without a message.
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
        if (!DraggedFile(drag->mimeData()).isEmpty()) {
            // Qt sends the drop only where the drag was accepted first.
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (!path.isEmpty()) {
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
