#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/editor/LineEditor.h"
#include "app/FirstPaint.h"
#include "app/PaintBox.h"
#include "app/running/RunSource.h"
#include "app/screenshots/Screenshots.h"
#include "app/sound/CanberraBell.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/WaylandSplash.h"
#include "app/WindowFeatures.h"
#include "language/Translations.h"
#include "linefile/LineFileMessages.h"
#include "linefile/LineFileReader.h"
#include "session/OffscreenRuntimeFolder.h"
#include "traffic/Traffic.h"
#include "Version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Mivel {

namespace {

// Ends the program before any window, as the command line, a bad line file
// or a picture that cannot be a map asks, in the user's language. The
// translations need an application object, and this one needs no display:
// --help works without one.
int EndBeforeWindow(int argc, char** argv, const QStringList& arguments, const std::vector<TLineFileProblem>& problems)
{
    QCoreApplication application(argc, argv);
    InstallTranslations();
    // Read again, now that its texts are translated.
    const TCommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.ExitCode) {
        std::fputs(qPrintable(commandLine.Output), stdout);
        std::fputs(qPrintable(commandLine.Error), stderr);
        return *commandLine.ExitCode;
    }
    const TLaunchOptions& options = commandLine.Options;
    for (TLineFileProblem problem : problems) {
        QString path = options.EditFile.isEmpty() ? options.LineFile : options.EditFile;
        if (!options.NewPicture.isEmpty()) {
            // The picture is the file at fault, not a field of one.
            path = options.NewPicture;
            problem.Field.clear();
        }
        std::fprintf(stderr, "mivel: %s\n", qPrintable(LineFileMessage(problem, path)));
    }
    return 2;
}

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char** argv)
{
    // Read before any application object exists, which would need a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const TCommandLine commandLine = ParseCommandLine(arguments);
    const TLaunchOptions& options = commandLine.Options;
    // A bad line file, or a picture that cannot be a map, is told before any
    // window, or display, is needed.
    std::optional<TLineFileLoad> lineFile;
    const QString& lineFilePath = options.EditFile.isEmpty() ? options.LineFile : options.EditFile;
    if (!commandLine.ExitCode && !lineFilePath.isEmpty())
        lineFile = ReadLineFile(lineFilePath.toStdString());
    std::optional<TMapPictureLoad> newPicture;
    if (!commandLine.ExitCode && !options.NewPicture.isEmpty())
        newPicture = ReadMapPicture(QFileInfo(options.NewPicture).absoluteFilePath().toStdString());
    if (commandLine.ExitCode)
        return EndBeforeWindow(argc, argv, arguments, {});
    if (lineFile && !lineFile->File)
        return EndBeforeWindow(argc, argv, arguments, lineFile->Problems);
    if (newPicture && !newPicture->Problems.empty())
        return EndBeforeWindow(argc, argv, arguments, newPicture->Problems);

    const TOffscreenRuntimeFolder runtimeFolder(argc, argv);
    TApplication application(argc, argv);
    InstallTranslations();
    // Wayland desktops find the program's name and icon by this.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(MivelAppId));
    TForm1 form1;
    TWindowFeatures& features = form1.Features();
    if (lineFile && !options.EditFile.isEmpty())
        features.Editor().Open(*lineFile);
    else if (lineFile)
        features.Run(TRunSource::LineFile(std::move(*lineFile)));
    else if (newPicture)
        features.Editor().NewOver(options.NewPicture, std::move(newPicture->Picture));
    // The editor or what runs keeps the lines: the load holds them no longer.
    lineFile.reset();
    if (options.At) {
        // Only the lines running tell whether they keep a timetable.
        if (!form1.Traffic().Trains()->Clock()) {
            std::fputs(qPrintable(AtWithoutTimetable()), stderr);
            return 2;
        }
        form1.Traffic().JumpToTime(std::int64_t{*options.At} * 100);
    }
    // Once the window stands, so that the feed's dialog, or why the feed is
    // refused, comes over it while the city line runs.
    if (!options.Feed.isEmpty())
        QTimer::singleShot(0, &form1, [&features, &options] { features.Open(options.Feed); });
    if (!form1.SetSpeed(commandLine.Options.Speed)) {
        std::fputs(qPrintable(DaySpeedWithoutTimetable(commandLine.Options.Speed)), stderr);
        return 2;
    }
    form1.SetSoundPlayer(std::make_unique<TCanberraBell>());
    form1.SetMuted(commandLine.Options.Mute);
    // Its size limits set before it has a window on the screen: the
    // offscreen platform cannot take new ones later, and says so.
    form1.layout()->activate();
    form1.show();
    // The splash comes once the map's first frame is on its way to the
    // screen: building it, its picture and its title's font, would hold that
    // frame back.
    std::unique_ptr<TForm2> form2;
    AfterFirstPaint(*form1.PaintBox1, [&form1, &form2] {
        form2 = std::make_unique<TForm2>();
        AttachSplash(*form2, form1);
        form2->show();
    });
    if (options.ScreenshotAfter)
        return RunThenScreenshot(form1, *options.ScreenshotAfter, options.ScreenshotPath);
    return application.exec();
}
