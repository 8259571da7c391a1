// Makes a line file, and the map it runs on, of the lines of a GTFS feed.

#include "app/language/Translations.h"
#include "display/ScaleMapPicture.h"
#include "gtfs/FeedDate.h"
#include "gtfs/FeedImport.h"
#include "gtfs/FeedMessages.h"
#include "gtfs/FeedSource.h"
#include "gtfs/FeedTime.h"
#include "tools/import-gtfs/ImportCommandLine.h"
#include "tools/import-gtfs/ImportOutput.h"
#include "tools/import-gtfs/RouteTable.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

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

int Run(const TImportCommand& command)
{
    TFeedProblems problems;
    const std::unique_ptr<TFeedSource> source = OpenFeed(command.Feed.toStdString(), problems);
    if (!source)
        return Refuse(problems);
    if (command.List) {
        const TRouteList list = ListRoutes(*source, command.Options, problems);
        if (!problems.Empty())
            return Refuse(problems);
        std::fputs(qPrintable(RouteTableText(list)), stdout);
        return 0;
    }

    const TFeedImport import = ImportFeed(*source, command.Options);
    for (const TImportNote& note : import.Notes)
        Tell(ImportNoteMessage(note));
    if (!import.File) {
        Refuse(import.Problems);
        if (import.RouteList)
            std::fputs(qPrintable(RouteTableText(*import.RouteList)), stderr);
        return 2;
    }
    const TLineFile& file = *import.File;
    const QImage map = DrawScaleMapPicture(QSize(file.MapWidth, file.MapHeight), import.MetresPerPixel);
    const TImportPaths paths = ImportPaths(command.Output);
    if (const QString error = WriteImport(file, map, paths); !error.isEmpty()) {
        Tell(error);
        return 1;
    }
    const int lines = static_cast<int>(file.Lines.size());
    std::printf("%s\n", qPrintable(TTexts::tr("%1: %n line(s) of the service of %2 at %3, over the map %4 of %5 x %6 "
                                              "pixels.", nullptr, lines)
                                       .arg(paths.LineFile, QString::fromStdString(IsoDate(import.Day)),
                                            QString::fromStdString(ClockText(command.Options.At)).left(5), paths.Map)
                                       .arg(file.MapWidth)
                                       .arg(file.MapHeight)));
    return 0;
}

}  // namespace

}  // namespace Mivel

int main(int argc, char** argv)
{
    // No window is ever shown; the scale bar's text needs fonts, which an
    // application for the screen gives.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    InstallTranslations();
    const Mivel::TImportCommandLine commandLine = Mivel::ParseImportCommandLine(QCoreApplication::arguments());
    if (commandLine.ExitCode) {
        std::fputs(qPrintable(commandLine.Output), stdout);
        std::fputs(qPrintable(commandLine.Error), stderr);
        return *commandLine.ExitCode;
    }
    return Mivel::Run(commandLine.Command);
}
