#include "app/feed/FeedOpener.h"

#include "app/feed/FeedDialog.h"
#include "app/opening/ProblemBox.h"
#include "display/ScaleMapPicture.h"
#include "gtfs/FeedImport.h"
#include "gtfs/FeedMessages.h"
#include "gtfs/FeedSource.h"
#include "gtfs/RouteChoice.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace Mivel {

namespace {

// A large feed takes a while to read: the cursor says so.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// The routes the import takes when none is named: every rail route, when
// a line file can hold them all.
std::vector<bool> DefaultRoutes(const TRouteList& list)
{
    std::vector<bool> ticked;
    for (const TRouteRow& route : list.Routes)
        ticked.push_back(IsRailType(route.Type));
    const auto rail = static_cast<std::size_t>(std::count(ticked.begin(), ticked.end(), true));
    if (rail > MaxLines)
        std::fill(ticked.begin(), ticked.end(), false);
    return ticked;
}

}  // namespace

TFeedOpener::TFeedOpener(QWidget* window)
    : QObject(window),
      Ask([](TFeedDialog& dialog) { return dialog.exec() == QDialog::Accepted; }),
      Refused([window](const QString& path, const QStringList& problems) {
          ShowProblems(window, tr("The feed \"%1\" cannot be opened.").arg(QFileInfo(path).fileName()), problems);
      }),
      Window(window)
{
}

void TFeedOpener::Open(const QString& path)
{
    TFeedProblems problems;
    std::unique_ptr<TFeedSource> source;
    TRouteList list;
    {
        const TBusyCursor busy;
        source = OpenFeed(path.toStdString(), problems);
        if (source)
            list = ListRoutes(*source, {}, problems);
    }
    if (!problems.Empty()) {
        Refused(path, FeedProblemMessages(problems));
        return;
    }

    TFeedDialog dialog(QFileInfo(path).fileName(), list, DefaultRoutes(list), Window);
    if (!Ask(dialog))
        return;
    TFeedImport import;
    {
        const TBusyCursor busy;
        import = ImportFeed(*source, dialog.Options());
    }
    // As the import tool tells them: nothing is wrong, but the user may
    // wonder why a line runs straight or at a bound.
    for (const TImportNote& note : import.Notes)
        std::fprintf(stderr, "mivel: %s\n", qPrintable(ImportNoteMessage(note)));
    if (!import.File) {
        Refused(path, FeedProblemMessages(import.Problems));
        return;
    }
    if (MayReplace && !MayReplace())
        return;
    const TLineFile& file = *import.File;
    emit Imported(file, DrawScaleMapPicture(QSize(file.MapWidth, file.MapHeight), import.MetresPerPixel));
}

}  // namespace Mivel
