#include "Application.h"
#include "CanberraBell.h"
#include "CommandLine.h"
#include "LineFileMessages.h"
#include "LineFileReader.h"
#include "Screenshots.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Version.h"
#include "WaylandSplash.h"

#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char** argv)
{
    // Read before any application object exists: --help needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const TCommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.ExitCode) {
        std::fputs(qPrintable(commandLine.Output), stdout);
        std::fputs(qPrintable(commandLine.Error), stderr);
        return *commandLine.ExitCode;
    }

    // A bad line file is told before any window, or display, is needed.
    std::optional<TLineFileLoad> lineFile;
    if (const QString& path = commandLine.Options.LineFile; !path.isEmpty()) {
        lineFile = ReadLineFile(path.toStdString());
        if (!lineFile->File) {
            for (const TLineFileProblem& problem : lineFile->Problems)
                std::fprintf(stderr, "mivel: %s\n", qPrintable(LineFileMessage(problem, path)));
            return 2;
        }
    }

    TApplication application(argc, argv);
    // Wayland desktops find the program's name and icon by this.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(MivelAppId));
    TForm1 form1;
    if (lineFile)
        form1.ShowLineFile(*lineFile);
    form1.Speed.Set(commandLine.Options.Speed);
    form1.Sound.SetPlayer(std::make_unique<TCanberraBell>());
    form1.Sound.SetMuted(commandLine.Options.Mute);
    form1.show();
    TForm2 form2;
    AttachSplash(form2, form1);
    form2.show();
    if (const TLaunchOptions& options = commandLine.Options; options.ScreenshotAfter)
        return RunThenScreenshot(form1, *options.ScreenshotAfter, options.ScreenshotPath);
    return application.exec();
}
