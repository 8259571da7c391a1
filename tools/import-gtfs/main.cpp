// Makes a line file, and the map it runs on, of the lines of a GTFS feed.

#include "display/ScaleMapPicture.h"
#include "display/StreetMapPicture.h"
#include "gtfs/FeedDate.h"
#include "gtfs/FeedImport.h"
#include "gtfs/FeedMessages.h"
#include "gtfs/FeedSource.h"
#include "gtfs/FeedTime.h"
#include "gtfs/WatchedFeed.h"
#include "language/Translations.h"
#include "line/LineFileLimits.h"
#include "linefile/LineFileMessages.h"
#include "session/OffscreenRuntimeFolder.h"
#include "tools/import-gtfs/ImportCommandLine.h"
#include "tools/import-gtfs/ImportOutput.h"
#include "tools/import-gtfs/RouteTable.h"
#include "gtfs/StreetMapImport.h"
#include "line/ClockTime.h"
#include "tools/import-gtfs/TerminalProgress.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

namespace Mivel {

namespace {

struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(ImportGtfs)
};

void PrintError(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

void Tell(const QString& line)
{
    PrintError(QStringLiteral("mivel-import-gtfs: ") + line);
}

// Each problem on a line, FILE:LINE: first where it has a place in the feed.
int Refuse(const TFeedProblems& problems)
{
    for (const TFeedProblem& problem : problems.Kept()) {
        if (problem.File.empty())
            Tell(FeedProblemMessage(problem));
        else
            PrintError(FeedProblemMessage(problem));
    }
    if (problems.Total() > problems.Kept().size())
        Tell(MoreProblemsMessage(problems.Total() - problems.Kept().size()));
    return 2;
}

// What the feed gives, before anything is drawn or written: the route
// list, printed, or the import. Refused, the problems are printed, and
// the status is set.
struct TFeedResult {
    std::optional<TFeedImport> Import;
    std::optional<int> Status;
};

// Writes `text` on stderr at once: a progress line is seen as it changes.
void Show(const QString& text)
{
    if (text.isEmpty())
        return;
    std::fputs(qPrintable(text), stderr);
    std::fflush(stderr);
}

TFeedResult ReadFeed(const TImportCommand& command)
{
    TFeedProblems problems;
    const std::unique_ptr<TFeedSource> opened = OpenFeed(command.Feed.toStdString(), problems);
    if (!opened)
        return {std::nullopt, Refuse(problems)};
    TTerminalProgress progress(::isatty(STDERR_FILENO) == 1);
    QElapsedTimer clock;
    clock.start();
    std::vector<std::string_view> files = BaseFiles;
    if (!command.List)
        files.insert(files.end(), TimetableFiles.begin(), TimetableFiles.end());
    TWatchedFeed source(*opened, {[&](double share) { Show(progress.Update(share, clock.elapsed())); }, nullptr},
                        files);
    if (command.List) {
        const TRouteList list = ListRoutes(source, command.Options, problems);
        Show(progress.Finish());
        if (!problems.Empty())
            return {std::nullopt, Refuse(problems)};
        std::fputs(qPrintable(RouteTableText(list)), stdout);
        return {std::nullopt, 0};
    }
    TFeedImport import = ImportFeed(source, command.Options);
    Show(progress.Finish());
    // A note of the feed's rows starts FILE:LINE:, as a problem does.
    for (const TImportNote& note : import.Notes) {
        if (note.File.empty())
            Tell(ImportNoteMessage(note));
        else
            PrintError(ImportNoteMessage(note));
    }
    if (!import.File) {
        Refuse(import.Problems);
        for (const TLineFileProblem& fault : import.Faults)
            Tell(InternalLineFileFaultMessage(fault, ImportPaths(command.Output).LineFile));
        if (import.RouteList)
            std::fputs(qPrintable(RouteTableText(*import.RouteList)), stderr);
        return {std::nullopt, 2};
    }
    return {std::move(import), std::nullopt};
}

// The streets under the import, from the extract the command names; a
// refusal is told, and the status set.
std::optional<TStreetMap> ReadStreets(const TImportCommand& command, const TFeedImport& import, int& status)
{
    TStreetMapImport streets = ImportStreetMap(command.Osm, import);
    for (const QString& note : streets.Notes)
        Tell(note);
    if (!streets.Map) {
        Tell(streets.Error);
        status = 2;
    }
    return std::move(streets.Map);
}

int Write(const TImportCommand& command, const TFeedImport& import, const std::optional<TStreetMap>& streets)
{
    const TLineFile& file = *import.File;
    const QSize size(file.MapWidth, file.MapHeight);
    const QImage map = streets ? DrawStreetMapPicture(size, *streets, import.MetresPerPixel)
                               : DrawScaleMapPicture(size, import.MetresPerPixel);
    const TImportPaths paths = ImportPaths(command.Output);
    if (const QString error = WriteImport(file, map, paths); !error.isEmpty()) {
        Tell(error);
        return 1;
    }
    const int lines = static_cast<int>(file.Lines.size());
    const QString day = QString::fromStdString(IsoDate(import.Day));
    const QString at = QString::fromStdString(ClockTimeText(command.Options.At)).left(5);
    if (file.Version >= TimetableVersion) {
        int trips = 0;
        for (const TFileLine& line : file.Lines)
            trips += static_cast<int>(line.Trips.size());
        const QString summary = lines == 1 ? TTexts::tr("%1: the timetable of %2 from %3, 1 line and %4 trips, over "
                                                        "the map %5 of %6 x %7 pixels.")
                                           : TTexts::tr("%1: the timetable of %2 from %3, %n lines and %4 trips, over "
                                                        "the map %5 of %6 x %7 pixels.", nullptr, lines);
        std::printf("%s\n", qPrintable(summary.arg(paths.LineFile, day, at)
                                           .arg(trips)
                                           .arg(paths.Map)
                                           .arg(file.MapWidth)
                                           .arg(file.MapHeight)));
        return 0;
    }
    const QString summary = lines == 1 ? TTexts::tr("%1: 1 line of the service of %2 at %3, over the map %4 of %5 x %6 "
                                                    "pixels.")
                                       : TTexts::tr("%1: %n lines of the service of %2 at %3, over the map %4 of %5 x "
                                                    "%6 pixels.", nullptr, lines);
    std::printf("%s\n", qPrintable(summary.arg(paths.LineFile, day, at, paths.Map)
                                       .arg(file.MapWidth)
                                       .arg(file.MapHeight)));
    return 0;
}

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    Mivel::TImportCommand command;
    std::optional<Mivel::TFeedImport> import;
    std::optional<Mivel::TStreetMap> streets;
    {
        // Reading needs no screen: a refusal is told without one.
        QCoreApplication application(argc, argv);
        Mivel::InstallTranslations();
        const Mivel::TImportCommandLine commandLine = Mivel::ParseImportCommandLine(QCoreApplication::arguments());
        if (commandLine.ExitCode) {
            std::fputs(qPrintable(commandLine.Output), stdout);
            std::fputs(qPrintable(commandLine.Error), stderr);
            return *commandLine.ExitCode;
        }
        command = commandLine.Command;
        // The local date: the service day a rider here would call today.
        command.Options.Today = static_cast<int>(QDate(1970, 1, 1).daysTo(QDate::currentDate()));
        Mivel::TFeedResult result = Mivel::ReadFeed(command);
        if (result.Status)
            return *result.Status;
        import = std::move(result.Import);
        if (!command.Osm.isEmpty()) {
            int status = 0;
            streets = Mivel::ReadStreets(command, *import, status);
            if (status)
                return status;
        }
    }
    // The scale bar's text needs fonts, which only an application for a
    // screen gives; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const Mivel::TOffscreenRuntimeFolder runtimeFolder(argc, argv);
    QGuiApplication application(argc, argv);
    Mivel::InstallTranslations();
    return Mivel::Write(command, *import, streets);
}
