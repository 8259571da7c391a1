#pragma once

#include "app/keys/PlaybackSpeed.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace Mivel {

// What the command line asks of the window.
struct TLaunchOptions {
    int Speed = 1;                           // ticks run per timer event
    std::optional<double> ScreenshotAfter;   // seconds to run before saving the frame and quitting
    QString ScreenshotPath;                  // where that frame goes
    bool Mute = false;                       // the beeps silenced from the start
    QString LineFile;                        // a line file to show instead of the city line
    QString EditFile;                        // a line file to open in the editor
    QString NewPicture;                      // a picture to draw a new line file on, in the editor
    QString Feed;                            // a GTFS feed whose lines to pick and run
    std::optional<std::int32_t> At;          // the line file's timetable starts at this time of day, in seconds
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

// Reads the arguments, program name first. Needs no application object, so
// that --help and --version work without a display. Qt's own options
// (-platform, -style and the like) are let through for the application.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The line for stderr when --at was given a line file with no timetable,
// which only running it tells.
QString AtWithoutTimetable();
// The same when --speed asked for one of the day's speeds.
QString DaySpeedWithoutTimetable(int speed);

}  // namespace Mivel
