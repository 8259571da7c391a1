#include "app/feed/FeedOpener.h"

#include "app/feed/FeedDialog.h"
#include "app/feed/FeedWork.h"
#include "app/opening/ProblemBox.h"
#include "display/ScaleMapPicture.h"
#include "gtfs/FeedImport.h"
#include "gtfs/FeedMessages.h"
#include "gtfs/RouteChoice.h"
#include "linefile/LineFileMessages.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace Mivel {

// A feed being opened, handed from the reading thread to the window's and
// back: the small tables are read once, for the dialog, and the import goes
// on from them.
struct TFeedOpener::TOpening {
    QString Path;
    std::unique_ptr<TFeedSource> Source;
    TFeedProblems Problems;
    TFeedBase Base;
    TRouteList List;
    TFeedImport Import;
};

namespace {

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

QString Value(const TFeedProblem& problem, std::size_t index)
{
    return index < problem.Values.size() ? QString::fromStdString(problem.Values[index]) : QString();
}

// The problems as the window tells them: in the import tool's words, but
// for those that name its options, which the window has not.
QStringList WindowMessages(const TFeedProblems& problems)
{
    QStringList lines = FeedProblemMessages(problems);
    for (std::size_t i = 0; i < problems.Kept().size(); ++i) {
        const TFeedProblem& problem = problems.Kept()[i];
        const auto line = static_cast<qsizetype>(i);
        if (problem.Kind == TFeedProblemKind::NoServiceOnDate)
            lines[line] = Value(problem, 1).isEmpty()
                            ? TFeedOpener::tr("No train of the chosen lines runs on %1, nor on any day of the feed.")
                                  .arg(Value(problem, 0))
                            : TFeedOpener::tr("No train of the chosen lines runs on %1; choose another day, such as "
                                              "%2, when they run the most.")
                                  .arg(Value(problem, 0), Value(problem, 1));
        else if (problem.Kind == TFeedProblemKind::NoTrips)
            lines[line] = TFeedOpener::tr("The line %1 runs no train on %2; untick it, or choose another day.")
                              .arg(Value(problem, 0), Value(problem, 1));
    }
    return lines;
}

}  // namespace

TFeedOpener::TFeedOpener(QWidget* window)
    : QObject(window),
      Ask([](TFeedDialog& dialog) { return dialog.exec() == QDialog::Accepted; }),
      Refused([window](const QString& path, const QStringList& problems) {
          ShowProblems(window, tr("The feed \"%1\" cannot be opened.").arg(QFileInfo(path).fileName()), problems);
      }),
      OpenSource(OpenFeed),
      Window(window)
{
}

void TFeedOpener::Open(const QString& path)
{
    if (Busy())
        return;
    auto opening = std::make_shared<TOpening>();
    opening->Path = path;
    Start(
        path, tr("Reading the feed \"%1\"…").arg(QFileInfo(path).fileName()),
        [opening, open = OpenSource](const TImportWatch& watch) {
            opening->Source = open(opening->Path.toStdString(), opening->Problems);
            if (!opening->Source)
                return;
            TWatchedFeed source(*opening->Source, watch, BaseFiles);
            opening->Base = ReadBase(source);
            if (opening->Base.Problems.Empty())
                opening->List = ListRoutes(opening->Base.Feed, {}, opening->Problems);
        },
        [this, opening] { Listed(opening); });
}

bool TFeedOpener::Busy() const
{
    return !Work.isNull();
}

TFeedWork* TFeedOpener::Step() const
{
    return Work;
}

void TFeedOpener::Start(const QString& path, const QString& label, std::function<void(const TImportWatch& watch)> work,
                        std::function<void()> then)
{
    Work = new TFeedWork(Window, TFeedDialog::tr("Open the feed \"%1\"").arg(QFileInfo(path).fileName()), label,
                         std::move(work));
    connect(Work, &TFeedWork::Ended, this, [this, then = std::move(then)](bool cancelled) {
        Work->deleteLater();
        Work = nullptr;
        if (!cancelled)
            then();
    });
}

void TFeedOpener::Listed(const std::shared_ptr<TOpening>& opening)
{
    const TFeedProblems& problems = opening->Base.Problems.Empty() ? opening->Problems : opening->Base.Problems;
    if (!problems.Empty()) {
        Refused(opening->Path, WindowMessages(problems));
        return;
    }
    TFeedDialog dialog(QFileInfo(opening->Path).fileName(), opening->List, DefaultRoutes(opening->List), Window);
    if (!Ask(dialog))
        return;
    Start(
        opening->Path, tr("Importing the lines of \"%1\"…").arg(QFileInfo(opening->Path).fileName()),
        [opening, options = dialog.Options()](const TImportWatch& watch) {
            TWatchedFeed source(*opening->Source, watch, TimetableFiles);
            opening->Import = ImportFeed(source, std::move(opening->Base), options);
            // The reading thread lets the feed go: nothing reads it again.
            opening->Source.reset();
        },
        [this, opening] { Finished(opening); });
}

void TFeedOpener::Finished(const std::shared_ptr<TOpening>& opening)
{
    const TFeedImport& import = opening->Import;
    // As the import tool tells them: nothing is wrong, but the user may
    // wonder why a line runs straight or at a bound.
    for (const TImportNote& note : import.Notes)
        std::fprintf(stderr, "mivel: %s\n", qPrintable(ImportNoteMessage(note)));
    if (!import.File) {
        QStringList messages = WindowMessages(import.Problems);
        for (const TLineFileProblem& fault : import.Faults)
            messages.append(InternalLineFileFaultMessage(fault, QFileInfo(opening->Path).completeBaseName()));
        Refused(opening->Path, messages);
        return;
    }
    if (MayReplace && !MayReplace())
        return;
    const TLineFile& file = *import.File;
    emit Imported(file, DrawScaleMapPicture(QSize(file.MapWidth, file.MapHeight), import.MetresPerPixel));
}

}  // namespace Mivel
