#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FirstPaint.h"
#include "app/language/Translations.h"
#include "app/PaintBox.h"
#include "app/screenshots/Screenshots.h"
#include "app/sound/CanberraBell.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/WaylandSplash.h"
#include "linefile/LineFileMessages.h"
#include "linefile/LineFileReader.h"
#include "Version.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <optional>

namespace Mivel {

namespace {

// Ends the program before any window, as the command line or a bad line
// file asks, in the user's language. The translations need an application
// object, and this one needs no display: --help works without one.
int EndBeforeWindow(int argc, char** argv, const QStringList& arguments, const std::optional<TLineFileLoad>& lineFile)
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
    for (const TLineFileProblem& problem : lineFile->Problems)
        std::fprintf(stderr, "mivel: %s\n", qPrintable(LineFileMessage(problem, commandLine.Options.LineFile)));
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
    // A bad line file is told before any window, or display, is needed.
    std::optional<TLineFileLoad> lineFile;
    if (const QString& path = commandLine.Options.LineFile; !commandLine.ExitCode && !path.isEmpty())
        lineFile = ReadLineFile(path.toStdString());
    if (commandLine.ExitCode || (lineFile && !lineFile->File))
        return EndBeforeWindow(argc, argv, arguments, lineFile);

    TApplication application(argc, argv);
    InstallTranslations();
    // Wayland desktops find the program's name and icon by this.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(MivelAppId));
    TForm1 form1;
    if (lineFile)
        form1.ShowLineFile(*lineFile);
    form1.SetSpeed(commandLine.Options.Speed);
    form1.SetSoundPlayer(std::make_unique<TCanberraBell>());
    form1.SetMuted(commandLine.Options.Mute);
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
    if (const TLaunchOptions& options = commandLine.Options; options.ScreenshotAfter)
        return RunThenScreenshot(form1, *options.ScreenshotAfter, options.ScreenshotPath);
    return application.exec();
}
