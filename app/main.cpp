#include "Application.h"
#include "CommandLine.h"
#include "FirstPaint.h"
#include "PaintBox.h"
#include "Screenshots.h"
#include "Unit1.h"
#include "Unit2.h"

#include <cstdio>
#include <memory>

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

    TApplication application(argc, argv);
    TForm1 form1;
    form1.Speed.Set(commandLine.Options.Speed);
    form1.show();
    // The splash comes once the map's first frame is on its way to the
    // screen: building it, its picture and its title's font, would hold that
    // frame back.
    std::unique_ptr<TForm2> form2;
    AfterFirstPaint(*form1.PaintBox1, [&form2] {
        form2 = std::make_unique<TForm2>();
        form2->show();
    });
    if (const TLaunchOptions& options = commandLine.Options; options.ScreenshotAfter)
        ScreenshotAndQuit(form1, *options.ScreenshotAfter, options.ScreenshotPath);
    return application.exec();
}
