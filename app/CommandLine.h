#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the window.
struct TLaunchOptions {
    int Speed = 1;                           // ticks run per timer event
    std::optional<double> ScreenshotAfter;   // seconds to run before saving the frame and quitting
    QString ScreenshotPath;                  // where that frame goes
};

// The outcome of reading the command line. When ExitCode is set, the
// program prints Output on stdout and Error on stderr, and ends with that
// status without opening any window.
struct TCommandLine {
    TLaunchOptions Options;
    std::optional<int> ExitCode;
    QString Output;
    QString Error;  // one line
};

// The speeds the animation runs at.
inline constexpr int SpeedSteps[] = {1, 2, 4, 8, 16, 32, 64};

// Reads the arguments, program name first. Needs no application object, so
// that --help and --version work without a display. Qt's own options
// (-platform, -style and the like) are let through for the application.
TCommandLine ParseCommandLine(const QStringList& arguments);
