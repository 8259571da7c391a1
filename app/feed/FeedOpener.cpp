/*
 * Takes a feed from its path to an imported network in two background steps with a dialog between
 * them. Open reads the base tables and lists the routes; Listed refuses a faulty feed or asks the
 * user, then starts the import; Finished checks the result, emits Imported and sets the speed. One
 * TOpening, held by shared pointer in the steps' closures, carries everything from stage to stage.
 * The window's side touches it only before a step starts or after it has ended, and that order
 * stands in for a lock.
 */
#include "app/feed/FeedOpener.h"

#include "app/feed/FeedDialog.h"
#include "app/feed/FeedWork.h"
#include "app/keys/PlaybackSpeed.h"
#include "app/opening/ProblemBox.h"
#include "display/ScaleMapPicture.h"
#include "display/StreetMapPicture.h"
#include "gtfs/FeedImport.h"
#include "gtfs/FeedMessages.h"
#include "gtfs/RouteKind.h"
#include "gtfs/StreetMapImport.h"
#include "line/LineFileLimits.h"
#include "linefile/LineFileMessages.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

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
    // Chosen in the dialog.
    QString Extract;
    // Kept from the dialog until Finished, since the speed can be set only once the lines are
    // there to run.
    int TicksPerEvent = 1;
    // Read from the extract, and the picture drawn of it.
    std::optional<TStreetMapImport> Streets;
    QImage StreetPicture;
};

namespace {

// The routes the import takes when none is named: every rail route, when
// a line file of the whole day, the dialog's default, can hold them all.
std::vector<bool> DefaultRoutes(const TRouteList& list)
{
    std::vector<bool> ticked;
    for (const TRouteRow& route : list.Routes)
        ticked.push_back(IsRailType(route.Type));
    const auto rail = static_cast<std::size_t>(std::count(ticked.begin(), ticked.end(), true));
    // All or nothing: with one rail route too many none is ticked, and the dialog then opens with
    // OK disabled until the user picks some.
    if (rail > MaxLinesIn(TimetableVersion))
        std::fill(ticked.begin(), ticked.end(), false);
    return ticked;
}

// A value the problem does not carry reads as empty, which WindowMessages takes to mean that there
// is no other day to suggest.
QString Value(const TFeedProblem& problem, std::size_t index)
{
    return index < problem.Values.size() ? QString::fromStdString(problem.Values[index]) : QString();
}

// The problems as the window tells them: in the import tool's words, but
// for those that name its options, which the window has not.
QStringList WindowMessages(const TFeedProblems& problems)
{
    // The loop replaces lines by index, so it relies on FeedProblemMessages giving one line for
    // each kept problem, in the same order and ahead of any other lines.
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

TFeedOpener::TFeedOpener(QWidget* window, TPlaybackSpeed& speed)
    : QObject(window),
      Ask([](TFeedDialog& dialog) { return dialog.exec() == QDialog::Accepted; }),
      Refused([window](const QString& path, const QStringList& problems) {
          ShowProblems(window, tr("The feed \"%1\" cannot be opened.").arg(QFileInfo(path).fileName()), problems);
      }),
      OpenSource(OpenFeed),
      Window(window),
      Speed(speed)
{
}

void TFeedOpener::Open(const QString& path)
{
    // Work is set from Start until the step ends, so a second feed asked for while a step runs is
    // ignored.
    if (Busy())
        return;
    auto opening = std::make_shared<TOpening>();
    opening->Path = path;
    Start(
        path, tr("Reading the feed \"%1\"…").arg(QFileInfo(path).fileName()),
        [opening, open = OpenSource](const TImportWatch& watch, TFeedWork&) {
            // The opener function was copied into the closure, so this thread does not reach into
            // the TFeedOpener. Without a source the step ends early, and Listed finds the reason
            // in the opening's Problems.
            opening->Source = open(opening->Path.toStdString(), opening->Problems);
            if (!opening->Source)
                return;
            TWatchedFeed source(*opening->Source, watch, BaseFiles);
            opening->Base = ReadBase(source);
            // Routes are listed only from a sound base. Listed relies on this when it decides
            // which of the two problem lists to tell.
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

// Runs `work` as a step shown under `label`, then calls `then` on this object unless the step was
// cancelled. After a cancel nothing more happens: the opening is released with the closures that
// hold it.
void TFeedOpener::Start(const QString& path, const QString& label,
                        std::function<void(const TImportWatch& watch, TFeedWork& step)> work, std::function<void()> then)
{
    Work = new TFeedWork(Window, TFeedDialog::tr("Open the feed \"%1\"").arg(QFileInfo(path).fileName()), label,
                         std::move(work));
    connect(Work, &TFeedWork::Ended, this, [this, then = std::move(then)](bool cancelled) {
        // The step is still emitting Ended here, so it is deleted later rather than at once. Work
        // is cleared before `then` runs, because Listed starts the next step from there, and
        // clearing it afterwards would lose that step.
        Work->deleteLater();
        Work = nullptr;
        if (!cancelled)
            then();
    });
}

void TFeedOpener::Listed(const std::shared_ptr<TOpening>& opening)
{
    // Problems in the base tables come first, as the routes were then not listed. Otherwise the
    // opening's own list holds those of opening the source or of listing.
    const TFeedProblems& problems = opening->Base.Problems.Empty() ? opening->Problems : opening->Base.Problems;
    if (!problems.Empty()) {
        Refused(opening->Path, WindowMessages(problems));
        return;
    }
    TFeedDialog dialog(opening->Path, opening->List, DefaultRoutes(opening->List), Window);
    if (!Ask(dialog))
        return;
    opening->Extract = dialog.StreetExtract();
    opening->TicksPerEvent = dialog.TicksPerEvent();
    const QString feedName = QFileInfo(opening->Path).fileName();
    const QString label = opening->Extract.isEmpty()
                            ? tr("Importing the lines of \"%1\"…").arg(feedName)
                            : tr("Importing the lines of \"%1\", then their streets…").arg(feedName);
    // The options and the streets label are worked out now and stored in the closure, since the
    // dialog is gone by the time the step uses them.
    Start(
        opening->Path, label,
        [opening, options = dialog.Options(),
         streetsLabel = tr("Drawing the streets of \"%1\"…").arg(QFileInfo(opening->Extract).fileName())](
            const TImportWatch& watch, TFeedWork& step) {
            TWatchedFeed source(*opening->Source, watch, TimetableFiles);
            // The base is moved into the import, so opening->Base must not be read after this.
            opening->Import = ImportFeed(source, std::move(opening->Base), options);
            // The reading thread lets the feed go: nothing reads it again.
            opening->Source.reset();
            const TFeedImport& import = opening->Import;
            // ImportStreetMap is not given the watch, so a cancel is looked for before it starts.
            // An import without a file skips the streets too, as Finished will refuse it anyway.
            if (opening->Extract.isEmpty() || !import.File || (watch.Cancel && *watch.Cancel))
                return;
            step.TellStage(streetsLabel);
            opening->Streets = ImportStreetMap(opening->Extract, import, QFileInfo(opening->Extract).fileName());
            // No picture is drawn for streets that Finished is going to refuse.
            if (opening->Streets->Map && !opening->Streets->CoversNoStation)
                opening->StreetPicture = DrawStreetMapPicture(QSize(import.File->MapWidth, import.File->MapHeight),
                                                              *opening->Streets->Map, import.MetresPerPixel);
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
    // Without a file there are two sources of reasons: the feed's problems, and faults in the line
    // file built from it. Both go into one refusal.
    if (!import.File) {
        QStringList messages = WindowMessages(import.Problems);
        for (const TLineFileProblem& fault : import.Faults)
            messages.append(InternalLineFileFaultMessage(fault, QFileInfo(opening->Path).completeBaseName()));
        Refused(opening->Path, messages);
        return;
    }
    // Streets is set only when an extract was chosen and read. A bad extract refuses the whole
    // opening rather than falling back to the plain map.
    if (const std::optional<TStreetMapImport>& streets = opening->Streets) {
        if (!streets->Map) {
            Refused(opening->Path, {streets->Error});
            return;
        }
        if (streets->CoversNoStation) {
            Refused(opening->Path, {tr("The street map \"%1\" covers none of the network's stations; choose an "
                                       "extract of the network's city, or none.")
                                        .arg(QFileInfo(opening->Extract).fileName())});
            return;
        }
    }
    // Asked last, so the user is not asked about replacing what is open for an import that then
    // fails. When MayReplace is not set, the import goes ahead.
    if (MayReplace && !MayReplace())
        return;
    const TLineFile& file = *import.File;
    // Both pictures are drawn at the file's MapWidth by MapHeight, so the lines' map points fit
    // either one.
    emit Imported(file, opening->Streets
                            ? opening->StreetPicture
                            : DrawScaleMapPicture(QSize(file.MapWidth, file.MapHeight), import.MetresPerPixel));
    // A speed of the day's is offered only once every line runs trips: the
    // lines run first.
    if (!Speed.Set(opening->TicksPerEvent))
        Speed.Set(SpeedSteps[std::size(SpeedSteps) - 1]);
    // Told only after the import has gone through: these notes go with a street map that was
    // accepted, and each is printed even when Noticed is not set.
    if (opening->Streets && !opening->Streets->Notes.isEmpty()) {
        for (const QString& note : opening->Streets->Notes)
            std::fprintf(stderr, "mivel: %s\n", qPrintable(note));
        if (Noticed)
            Noticed(opening->Streets->Notes.join(QLatin1Char('\n')));
    }
}

}  // namespace Mivel
