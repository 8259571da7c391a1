/*
 * Turns the argument list into either launch options or a finished outcome with an exit status and
 * a text to print. One parser is given the program's own options and Qt's, and its results are
 * then checked step by step, the first problem found ending the reading. The checks run in a fixed
 * order: a bare file name is first sorted into a line file or a feed, and only then are the rules
 * about combining options applied. The last two functions word refusals that can be decided only
 * after a line file is loaded, in the same form as the others.
 */
#include "app/CommandLine.h"

#include "app/clock/ClockText.h"
#include "commandline/CommandLineBasics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Mivel {

namespace {

// One day, 86400 seconds; the limit itself is accepted.
constexpr double MaxScreenshotSeconds = 24 * 60 * 60;

// The texts below, in the user's language once the translations are installed.
struct TTexts {
    // Supplies a static tr() under the context "CommandLine", which the translation files must
    // match. Without an application object or translator it gives back the English text.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Qt's own options, read by the application object once the window starts:
// those Qt 6 documents for every platform, and those its X11 platform reads
// (-geometry, -title and -icon as the -qwindow ones, -display, -name,
// -visual, -nograb, -dograb).
QList<QCommandLineOption> QtOptions()
{
    QList<QCommandLineOption> options;
    // The value name makes the parser take the next argument as the option's value. Without it,
    // "-style fusion" would leave "fusion" behind as a positional argument, to be mistaken for a
    // file.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "geometry", "title", "icon", "display", "name",
                             "visual", "session", "style", "stylesheet", "qmljsdebugger"})
        options.append(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    // Switches without a value: the argument after "-reverse" remains a positional one.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb"})
        options.append(QCommandLineOption(QString::fromLatin1(name)));
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

QString SpeedList()
{
    QStringList speeds;
    for (const int speed : SpeedSteps)
        speeds.append(QString::number(speed));
    return speeds.join(QStringLiteral(", "));
}

const QString Program = QStringLiteral("mivel");

// Status 2 with the problem worded for stderr. The options are left at their defaults, so nothing
// read before the failure reaches the caller.
TCommandLine Failure(const QString& problem)
{
    TCommandLine result;
    result.ExitCode = 2;
    result.Error = RefusalText(Program, problem);
    return result;
}

// Status 0 with text for stdout: the request is fully answered without a window.
TCommandLine Finished(const QString& output)
{
    TCommandLine result;
    result.ExitCode = 0;
    result.Output = output;
    return result;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-platform xcb" is one option with a value, as Qt reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(TTexts::tr("An animation of an automated light-metro line over a city map."));
    const QCommandLineOption help = HelpOption();
    const QCommandLineOption version = VersionOption();
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   TTexts::tr("Start at N times real time: %1; with a line file whose lines run "
                                              "trips, also 256 or 1024.")
                                       .arg(SpeedList()),
                                   QStringLiteral("N"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot-after"),
                                        TTexts::tr("Run T seconds, save the map with its trains to FILE as PNG, "
                                                   "and quit."),
                                        QStringLiteral("T"));
    const QCommandLineOption mute(QStringLiteral("mute"),
                                  TTexts::tr("Start with the beeps silenced; the M key turns them on and off."));
    const QCommandLineOption line(QStringLiteral("line"),
                                  TTexts::tr("Show the line file FILE, lines of your own over a map of your own, "
                                             "instead of the city line. A file ending in .json may also be given "
                                             "alone, without --line."),
                                  TTexts::tr("FILE"));
    const QCommandLineOption edit(QStringLiteral("edit"),
                                  TTexts::tr("Open the line file FILE in the editor, to draw its lines, change them "
                                             "and save them."),
                                  TTexts::tr("FILE"));
    const QCommandLineOption newFile(QStringLiteral("new"),
                                     TTexts::tr("Start a new line file over the map PICTURE (PNG, JPEG or BMP) in the "
                                                "editor."),
                                     TTexts::tr("PICTURE"));
    const QCommandLineOption at(QStringLiteral("at"),
                                TTexts::tr("Start the line file's timetable at the time of day TIME, H:MM or "
                                           "H:MM:SS, hours 0 to 47."),
                                TTexts::tr("TIME"));
    // Option names must be unique across this list and QtOptions(): the parser does not add an
    // option whose name is already taken, and the result of these calls is not looked at.
    parser.addOptions({help, version, speed, screenshot, mute, line, edit, newFile, at});
    parser.addOptions(QtOptions());
    parser.addPositionalArgument(TTexts::tr("FILE"),
                                 TTexts::tr("Where --screenshot-after saves the frame; or else a line file to show, "
                                            "ending in .json, or a GTFS feed, a .zip or a folder, whose lines to "
                                            "pick and run."),
                                 TTexts::tr("[FILE]"));

    // parse() only reports failure, such as an unknown option or a missing value, whereas
    // process() would print and exit by itself and needs an application object.
    if (!parser.parse(arguments))
        return Failure(ParserProblem(parser));
    // Asked before any value is checked, so "--help --speed 7" still prints the help. With both
    // --help and --version, help wins.
    if (parser.isSet(help))
        return Finished(HelpText(parser, Program));
    if (parser.isSet(version))
        return Finished(VersionText(Program));

    TCommandLine result;
    // A reference into the result, so what is set below is returned with it.
    TLaunchOptions& options = result.Options;
    if (parser.isSet(speed)) {
        // An option given twice counts with its last value: "--speed 2 --speed 4" reads "4".
        const QString text = parser.value(speed);
        bool isNumber = false;
        const int value = text.toInt(&isNumber);
        // Generic, so that the two lists of steps may differ in type and length.
        const auto offered = [value](const auto& steps) {
            return std::find(std::begin(steps), std::end(steps), value) != std::end(steps);
        };
        // The day's speeds only the lines running tell whether they may take.
        if (!isNumber || !(offered(SpeedSteps) || offered(DaySpeedSteps)))
            return Failure(TTexts::tr("--speed %1 is not one of %2").arg(text, SpeedList()));
        options.Speed = value;
    }

    options.Mute = parser.isSet(mute);
    if (parser.isSet(line)) {
        options.LineFile = parser.value(line);
        // Refused here because an empty name means "not given" in the checks that follow.
        if (options.LineFile.isEmpty())
            return Failure(TTexts::tr("--line needs a line file"));
    }

    if (parser.isSet(edit)) {
        options.EditFile = parser.value(edit);
        if (options.EditFile.isEmpty())
            return Failure(TTexts::tr("--edit needs a line file"));
    }
    if (parser.isSet(newFile)) {
        options.NewPicture = parser.value(newFile);
        if (options.NewPicture.isEmpty())
            return Failure(TTexts::tr("--new needs a picture"));
    }

    // A copy that the steps below consume: a recognised name is taken out, and whatever remains is
    // refused at the end. Two names are never sorted, since each step asks for exactly one.
    QStringList files = parser.positionalArguments();
    // A file manager opens a line file with its name alone.
    if (!parser.isSet(screenshot) && files.size() == 1 && files.constFirst().endsWith(QLatin1String(".json"))) {
        if (!options.LineFile.isEmpty())
            return Failure(TTexts::tr("two line files, '%1' and '%2'").arg(options.LineFile, files.constFirst()));
        options.LineFile = files.takeFirst();
    }
    if (!parser.isSet(screenshot) && files.size() == 1
        && files.constFirst().endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        options.Feed = files.takeFirst();
    // A feed's folder, as a file manager or a shell gives it.
    if (!parser.isSet(screenshot) && files.size() == 1 && QFileInfo(files.constFirst()).isDir())
        options.Feed = QDir::cleanPath(files.takeFirst());
    // Counts the sources chosen, bare names included: "--edit a.json b.json" gives 1 + 1 = 2 and
    // is refused.
    if (int(!options.LineFile.isEmpty()) + int(!options.EditFile.isEmpty()) + int(!options.NewPicture.isEmpty())
            + int(!options.Feed.isEmpty())
        > 1)
        return Failure(TTexts::tr("only one of a line file, a feed, --edit and --new may be given"));
    // Comes after the bare name is sorted, so "day.json --at 6:30" finds its line file and starts
    // at 6 * 3600 + 30 * 60 = 23400 seconds. With --screenshot-after the bare name is the picture
    // to save, so the line file must then come through --line.
    if (parser.isSet(at)) {
        const QString text = parser.value(at);
        options.At = ParseTimeOfDay(text);
        if (!options.At)
            return Failure(TTexts::tr("--at %1 is not a time from 0:00 to 47:59:59").arg(text));
        if (options.LineFile.isEmpty())
            return Failure(TTexts::tr("--at needs a line file to run"));
    }
    if (parser.isSet(screenshot)) {
        const QString text = parser.value(screenshot);
        bool isNumber = false;
        const double seconds = text.toDouble(&isNumber);
        if (!isNumber || !std::isfinite(seconds) || seconds < 0 || seconds > MaxScreenshotSeconds)
            return Failure(TTexts::tr("--screenshot-after %1 is not a number of seconds from 0 to %2")
                               .arg(text)
                               .arg(MaxScreenshotSeconds));
        if (files.size() != 1 || files.constFirst().isEmpty())
            return Failure(TTexts::tr("--screenshot-after needs one FILE to save to"));
        options.ScreenshotAfter = seconds;
        options.ScreenshotPath = files.constFirst();
    } else if (!files.isEmpty()) {
        // Reached by a name that no step above took, or by several names; only the first is
        // reported.
        return Failure(TTexts::tr("unexpected argument '%1'").arg(files.constFirst()));
    }
    // ExitCode is still unset, which tells the caller to go on and open the window.
    return result;
}

QString AtWithoutTimetable()
{
    return RefusalText(Program, TTexts::tr("--at needs a line file whose lines run trips"));
}

QString DaySpeedWithoutTimetable(int speed)
{
    return RefusalText(Program, TTexts::tr("--speed %1 needs a line file whose lines all run trips").arg(speed));
}

}  // namespace Mivel
