/*
 * Tests how arguments become a TCommandLine and what the built program does with them. Parse calls
 * the parser in-process: an empty ExitCode lets the window start, while 2 comes with one line in
 * Error. The remaining tests start MIVEL_PROGRAM through QProcess and compare its exit code and
 * streams, because some refusals depend on what a line file holds and come only after parsing has
 * accepted the arguments.
 */
#include "app/CommandLine.h"
#include "tests/app/WindowLineFiles.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

TCommandLine Parse(QStringList arguments)
{
    // ParseCommandLine takes the list as argv has it, program name first. The list is a copy, so
    // the caller's stays as it was.
    arguments.prepend(QStringLiteral("mivel"));
    return ParseCommandLine(arguments);
}

TEST(CommandLine, NoOptionsStartsTheWindowAsDesigned)
{
    const TCommandLine parsed = Parse({});
    EXPECT_FALSE(parsed.ExitCode.has_value());
    EXPECT_EQ(parsed.Options.Speed, 1);
    EXPECT_FALSE(parsed.Options.ScreenshotAfter.has_value());
}

TEST(CommandLine, TakesEverySpeedStepAndAScreenshotRequest)
{
    // The steps double from 1 to 64. The speeds 256 and 1024 are tried through the program further
    // down, since whether they are allowed depends on the line file.
    for (const int speed : {1, 2, 4, 8, 16, 32, 64}) {
        const TCommandLine parsed = Parse({"--speed", QString::number(speed)});
        EXPECT_FALSE(parsed.ExitCode.has_value()) << speed;
        EXPECT_EQ(parsed.Options.Speed, speed);
    }
    // Mixes both spellings, a value after a space and one after an equals sign, and puts the file
    // between two options, so its place must not matter.
    const TCommandLine parsed = Parse({"--screenshot-after", "2.5", "shot.png", "--speed=8"});
    ASSERT_FALSE(parsed.ExitCode.has_value()) << parsed.Error.toStdString();
    EXPECT_EQ(parsed.Options.ScreenshotAfter, 2.5);
    EXPECT_EQ(parsed.Options.ScreenshotPath, "shot.png");
    EXPECT_EQ(parsed.Options.Speed, 8);
}

TEST(CommandLine, TakesATimeToStartALineFilesTimetableAt)
{
    // Hours run on past 24 for trips after midnight: 25:10 is 25 * 3600 + 10 * 60 = 90600 seconds,
    // not 1:10. The two lists also vary the seconds, the order and whether --line names the file.
    for (const QStringList& arguments : {QStringList{"--at", "25:10", "day.mivel.json"},
                                         QStringList{"--line", "day.mivel.json", "--at=25:10:00"}}) {
        const TCommandLine parsed = Parse(arguments);
        ASSERT_FALSE(parsed.ExitCode.has_value()) << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Options.At, 25 * 3600 + 10 * 60);
        EXPECT_EQ(parsed.Options.LineFile, "day.mivel.json");
    }
    // Without --at the time stays empty rather than 0, because 0:00 is itself a time that can be
    // asked for.
    EXPECT_FALSE(Parse({"day.mivel.json"}).Options.At.has_value());
}

TEST(CommandLine, TakesAFeedGivenAlone)
{
    // Nothing here creates these files: the ending decides, in small letters or capitals.
    for (const QString feed : {"valmorin.zip", "/tmp/FEED.ZIP"}) {
        const TCommandLine parsed = Parse({feed, "--mute"});
        ASSERT_FALSE(parsed.ExitCode.has_value()) << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Options.Feed, feed);
        EXPECT_TRUE(parsed.Options.LineFile.isEmpty());
    }
    // Where the screenshot goes, a .zip is the file to save to.
    EXPECT_TRUE(Parse({"--screenshot-after", "1", "shot.zip"}).Options.Feed.isEmpty());

    // A feed's folder, as a shell completes it; a name that is no folder is
    // no feed.
    const QTemporaryDir dir;
    // The slash at the end is dropped, so Feed equals dir.path(), which has none.
    const TCommandLine folder = Parse({dir.path() + "/"});
    ASSERT_FALSE(folder.ExitCode.has_value()) << folder.Error.toStdString();
    EXPECT_EQ(folder.Options.Feed, dir.path());
    EXPECT_EQ(Parse({dir.path() + "/missing"}).Error.toStdString(),
              "mivel: unexpected argument '" + dir.path().toStdString() + "/missing'. Try 'mivel --help'.\n");
}

TEST(CommandLine, LetsQtsOwnOptionsThrough)
{
    // Qt's options have a single dash, like the refused -q below. Their values, offscreen and
    // fusion, must not be taken for files either.
    const TCommandLine parsed = Parse({"-platform", "offscreen", "-style", "fusion", "-reverse"});
    EXPECT_FALSE(parsed.ExitCode.has_value()) << parsed.Error.toStdString();
}

// Every option Qt 6 reads, for any platform and for X11: one that takes a
// value takes the next argument with it, one that takes none leaves it.
TEST(CommandLine, LetsEveryOptionQtReadsThroughWithItsValue)
{
    const struct {
        const char* Option;
        bool TakesValue;
    } options[] = {
        {"-platform", true},  {"-platformpluginpath", true}, {"-platformtheme", true},  {"-plugin", true},
        {"-qwindowgeometry", true}, {"-qwindowicon", true},  {"-qwindowtitle", true},   {"-geometry", true},
        {"-title", true},     {"-icon", true},               {"-display", true},        {"-name", true},
        {"-visual", true},    {"-session", true},            {"-style", true},          {"-stylesheet", true},
        {"-qmljsdebugger", true}, {"-reverse", false},       {"-widgetcount", false},   {"-nograb", false},
        {"-dograb", false},
    };
    for (const auto& option : options) {
        SCOPED_TRACE(option.Option);
        if (option.TakesValue) {
            // The value need not make sense to the option, as it is only skipped. Were it left
            // over, it would be refused as an unexpected argument.
            const TCommandLine parsed = Parse({option.Option, "900x700"});
            EXPECT_FALSE(parsed.ExitCode.has_value()) << parsed.Error.toStdString();
            EXPECT_EQ(Parse({option.Option}).ExitCode, 2);
        } else {
            EXPECT_FALSE(Parse({option.Option}).ExitCode.has_value());
            // The complaint about x shows that the option did not swallow it.
            EXPECT_EQ(Parse({option.Option, "x"}).Error, "mivel: unexpected argument 'x'. Try 'mivel --help'.\n");
        }
    }
}

TEST(CommandLine, RefusesBadArgumentsInOneLineWithAHint)
{
    // Error is the whole text, newline included. Several cases sit just past a limit: 128 is a
    // power of two but above 64, and 48:00 is one second after 47:59:59. Qt reads nan as a number,
    // and since every ordered comparison with it is false, a check for below 0 or above 86400
    // would let it through.
    const struct {
        QStringList Arguments;
        const char* Error;
    } cases[] = {
        {{"--bogus"}, "mivel: unknown option '--bogus'. Try 'mivel --help'.\n"},
        {{"-q"}, "mivel: unknown option '-q'. Try 'mivel --help'.\n"},
        {{"--speed"}, "mivel: missing value after '--speed'. Try 'mivel --help'.\n"},
        {{"--speed", "3"}, "mivel: --speed 3 is not one of 1, 2, 4, 8, 16, 32, 64. Try 'mivel --help'.\n"},
        {{"--speed", "128"}, "mivel: --speed 128 is not one of 1, 2, 4, 8, 16, 32, 64. Try 'mivel --help'.\n"},
        {{"--speed", "x2"}, "mivel: --speed x2 is not one of 1, 2, 4, 8, 16, 32, 64. Try 'mivel --help'.\n"},
        {{"--screenshot-after", "-1", "f.png"},
         "mivel: --screenshot-after -1 is not a number of seconds from 0 to 86400. Try 'mivel --help'.\n"},
        {{"--screenshot-after", "nan", "f.png"},
         "mivel: --screenshot-after nan is not a number of seconds from 0 to 86400. Try 'mivel --help'.\n"},
        {{"--screenshot-after", "2"}, "mivel: --screenshot-after needs one FILE to save to. Try 'mivel --help'.\n"},
        {{"--screenshot-after", "2", "a.png", "b.png"},
         "mivel: --screenshot-after needs one FILE to save to. Try 'mivel --help'.\n"},
        {{"shot.png"}, "mivel: unexpected argument 'shot.png'. Try 'mivel --help'.\n"},
        {{"--at", "48:00", "day.mivel.json"},
         "mivel: --at 48:00 is not a time from 0:00 to 47:59:59. Try 'mivel --help'.\n"},
        {{"--at", "8h30", "--line", "day.mivel.json"},
         "mivel: --at 8h30 is not a time from 0:00 to 47:59:59. Try 'mivel --help'.\n"},
        {{"--at", "8:30"}, "mivel: --at needs a line file to run. Try 'mivel --help'.\n"},
        {{"--at", "8:30", "--edit", "day.mivel.json"}, "mivel: --at needs a line file to run. Try 'mivel --help'.\n"},
        {{"--at", "8:30", "feed.zip"}, "mivel: --at needs a line file to run. Try 'mivel --help'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TCommandLine parsed = Parse(c.Arguments);
        EXPECT_EQ(parsed.ExitCode, 2);
        EXPECT_EQ(parsed.Error.toStdString(), c.Error);
        EXPECT_EQ(parsed.Output, "");
    }
}

// The real program, with no display it could open.
struct ProgramRun {
    // Stays -1 when the program does not start, finish in time or exit normally, so such a run
    // cannot pass for the 0 or 2 the tests expect.
    int Status = -1;
    QString Out;
    QString Err;
};

ProgramRun RunProgram(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With xcb forced and no display named, Qt aborts the process as soon as a QApplication is
    // made. An exit code of 0 or 2 therefore shows that the arguments were dealt with before that.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIVEL_PROGRAM), arguments);
    if (!process.waitForFinished(10000))
        return {};
    // QProcess gives a meaningful exitCode only after a normal exit, hence the check of exitStatus
    // first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CommandLine, HelpAndVersionNeedNoDisplayAndBadOptionsOpenNoWindow)
{
    const ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.startsWith("Usage: mivel [options]")) << help.Out.toStdString();
    for (const char* option : {"--help", "--version", "--speed", "--screenshot-after"})
        EXPECT_TRUE(help.Out.contains(option)) << option;
    EXPECT_EQ(help.Err, "");

    const ProgramRun version = RunProgram({"--version"});
    EXPECT_EQ(version.Status, 0);
    // MIVEL_VERSION has to be a string literal, as it is joined to its neighbours when compiled.
    EXPECT_EQ(version.Out, "mivel " MIVEL_VERSION "\n");

    const ProgramRun bad = RunProgram({"--speed", "5"});
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Out, "");
    EXPECT_EQ(bad.Err.count('\n'), 1) << bad.Err.toStdString();
    EXPECT_TRUE(bad.Err.contains("--speed 5"));
}

TEST(CommandLine, AtOnALineFileWithoutATimetableIsRefusedBeforeAnyWindowShows)
{
    const TWindowLineFiles files;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Unlike in RunProgram, a platform that works without a display is chosen, so the program may
    // create its application before it refuses. The parser alone accepts --at with a line file;
    // only the file's content shows that it has no trips.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIVEL_PROGRAM), {"--at", "8:00", files.Path("two.mivel.json")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(error, "mivel: --at needs a line file whose lines run trips. Try 'mivel --help'.\n");
}

// The day's speeds are a timetable's: taken for one, refused before any
// window shows for the rest.
TEST(CommandLine, TheDaysSpeedsAreTakenOnlyForALineFileWhoseLinesAllRunTrips)
{
    const TWindowLineFiles files;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString timetable = folder.filePath(QStringLiteral("day.mivel.json"));
    QFile file(timetable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One line with a single trip, from A at 8:00 to B at 8:05, is enough for all of the file's
    // lines to run trips.
    file.write(R"({"mivel": 2, "name": "Day", "size": [200, 100], "clock": "8:00:00",
                  "lines": [{"name": "T", "vertices": [[10, 50], [190, 50]],
                             "stations": [{"vertex": 0, "name": "A"}, {"vertex": 1, "name": "B"}],
                             "trips": [{"stops": [[0, "8:00:00", "8:00:00"], [1, "8:05:00", "8:05:00"]]}]}]})");
    // Closing flushes QFile's buffer. Without it the program could find the file empty or cut off.
    file.close();
    const auto run = [](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MIVEL_PROGRAM), arguments);
        // An ASSERT cannot stand here, since it returns void and the lambda returns a pair.
        EXPECT_TRUE(process.waitForFinished(20000));
        return std::make_pair(process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()));
    };
    const QString shot = folder.filePath(QStringLiteral("shot.png"));
    // The run ends by itself once the screenshot is saved, so the exit code and the image together
    // show that 1024 was accepted.
    const auto [taken, takenError] = run({"--speed", "1024", "--line", timetable, "--screenshot-after", "0.2", shot});
    EXPECT_EQ(taken, 0) << takenError.toStdString();
    EXPECT_TRUE(QFile::exists(shot));
    const auto [refused, refusedError] = run({"--speed", "256", files.Path("two.mivel.json")});
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(refusedError, "mivel: --speed 256 needs a line file whose lines all run trips. Try 'mivel --help'.\n");
}

}  // namespace

}  // namespace Mivel
