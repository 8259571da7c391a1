// mivel-import-gtfs as a user runs it: what it writes, prints and ends with.

#include "linefile/LineFileReader.h"
#include "tests/gtfs/TestFeed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

// Runs the built importer as a separate process and checks what a user would see: the exit status,
// both output streams and the files left in a temporary folder. The tests start it through
// RunTool, except NeedsNoDesktopSession, which must leave out a variable RunTool sets. Successful
// imports are read back with ReadLineFile or compared byte for byte with stored files. Refusals
// come from a table of cases that share one test body, with arguments built once the case's folder
// exists. The expected texts quote trip counts, dates and row numbers of the example feed, so a
// change to that feed changes them too.
struct TToolRun {
    // Stays -1 for a tool that crashed, which matches none of the statuses expected here: 0, 1 and
    // 2.
    int Status = -1;
    QString Out;
    QString Err;
};

// Blocks until the tool ends, then returns its status and both streams decoded as UTF-8. An empty
// `language` leaves the caller's locale variables as they are.
TToolRun RunTool(const QStringList& arguments, const QString& language = {})
{
    QProcess process;
    // setProcessEnvironment replaces the child's whole environment, so it starts from a copy of
    // this process's own and changes just a few names.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Where Qt's offscreen platform looks, lest it say it is missing.
    static const QTemporaryDir runtime;
    // The folder is static: one serves all the runs and is removed when the test program ends.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!language.isEmpty()) {
        // LANG has the lowest rank of the locale variables. With LC_ALL=C set by the caller, for
        // example, fr_FR.UTF-8 in LANG would have no effect, so the variables that outrank it are
        // removed below.
        environment.insert(QStringLiteral("LANG"), language);
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIVEL_IMPORT_GTFS), arguments);
    // An EXPECT, because gtest's ASSERT macros return void and cannot be used in a function with a
    // result. It fails as well when the tool could not be started, for instance from a wrong path.
    EXPECT_TRUE(process.waitForFinished(60000));
    // A crashed process has no meaningful exit code, so exitStatus is asked first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The macros must be string literals, since they are joined to the rest of the path by the
// preprocessor's rules. One constant is a folder and the other a zip; the import test expects the
// same results of both.
const QString Feed = QStringLiteral(MIVEL_SOURCE_DIR "/examples/valmorin-feed");
const QString FeedZip = QStringLiteral(MIVEL_EXAMPLES_DIR "/valmorin-feed.zip");

QStringList FilesIn(const QTemporaryDir& dir)
{
    // Hidden files are listed so that a leftover with a leading dot would show. QDir sorts by
    // name, and '-' comes before '.', hence town-map.png before town.mivel.json in the expected
    // lists.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(ImportTool, ImportsTheExampleFeedsDayFromItsFolderOrItsZip)
{
    for (const QString& feed : {Feed, FeedZip}) {
        // A new folder on each pass, so files of the folder's import cannot stand in for those of
        // the zip's.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("town.mivel.json"));
        // No --date is given, so 2027-01-04 is the tool's own choice of day. The DayWithoutService
        // case below names the same date as the one with the most trips.
        const TToolRun run = RunTool({feed, QStringLiteral("-o"), out});
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        // A note on stderr does not make the run a failure: the status is still 0.
        EXPECT_TRUE(run.Err.contains(QStringLiteral(
            "mivel-import-gtfs: route MA: its trips name no shape; its stops are joined by straight lines.\n")));
        EXPECT_TRUE(run.Out.startsWith(out + QStringLiteral(": the timetable of 2027-01-04 from 08:00, 2 lines and ")))
            << run.Out.toStdString();
        // The whole list is compared, so a stray temporary file fails the test. The picture takes
        // its name from the output: town.mivel.json gives town-map.png.
        EXPECT_EQ(FilesIn(dir), QStringList({QStringLiteral("town-map.png"), QStringLiteral("town.mivel.json")}));
        const TLineFileLoad load = ReadLineFile(out.toStdString());
        // An ASSERT, since the lines below dereference the optional.
        ASSERT_TRUE(load.File);
        EXPECT_EQ(load.File->Version, 2);
        // The clock counts seconds from midnight: 8 * 3600 = 28800 is 08:00.
        EXPECT_EQ(load.File->Clock, 8 * 3600);
        EXPECT_EQ(load.File->Day, (TServiceDay{2027, 1, 4}));
        ASSERT_EQ(load.File->Lines.size(), 2u);
        EXPECT_EQ(load.File->Lines[0].Name, "Gare – Université");
        EXPECT_FALSE(load.File->Lines[0].Trips.empty());
        EXPECT_EQ(load.Map.size(), QImage(dir.filePath(QStringLiteral("town-map.png"))).size());
    }
}

// A suburban line that branches, with expresses, short turns and stops
// without times, and a metro of frequencies: one command, a file the
// window opens.
TEST(ImportTool, ImportsAFeedWithBranches)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("lakeland.mivel.json"));
    const TToolRun run = RunTool({QStringLiteral(MIVEL_SOURCE_DIR "/tests/gtfs/data/branch-feed"), QStringLiteral("-o"),
                                  out, QStringLiteral("--date"), QStringLiteral("2027-01-05")});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    const TLineFileLoad load = ReadLineFile(out.toStdString());
    ASSERT_TRUE(load.File);
    // Each line is flattened to its code, name and number of stations, so one comparison covers
    // number, order and content, and a failure prints them all.
    std::vector<std::string> lines;
    for (const TFileLine& line : load.File->Lines)
        lines.push_back(line.Code + " " + line.Name + " " + std::to_string(line.Stations.size()));
    // The branching route gives two lines, S1 and S1b, with 8 stations each.
    EXPECT_EQ(lines, (std::vector<std::string>{"S1 Lakeland Line: Central – Lakeside 8",
                                               "S1b Lakeland Line: Central – Hilltop 8", "M1 Crosstown Metro 5"}));
    // At 08:00, trains are out on every line.
    for (const TFileLine& line : load.File->Lines) {
        bool running = false;
        // A trip is out at 08:00 if it has left its first stop by then and reaches its last one
        // later. One from 07:50 to 08:10 counts; one that arrives at 08:00 sharp does not.
        for (const TTrip& trip : line.Trips)
            running = running || (trip.Stops.front().Depart <= 8 * 3600 && trip.Stops.back().Arrive > 8 * 3600);
        EXPECT_TRUE(running) << line.Name;
    }
}

// What --headways writes is what the tool wrote before it made timetables,
// to the byte.
TEST(ImportTool, WritesTheSummaryAsItAlwaysHas)
{
    // Each name is also that of the stored file: "headways-faster-at" is compared with
    // data/headways-faster-at.mivel.json.
    const std::pair<const char*, QStringList> cases[] = {
        {"headways-default", {}},
        {"headways-faster-at", {QStringLiteral("--faster"), QStringLiteral("4"), QStringLiteral("--at"),
                                QStringLiteral("07:30")}},
        {"headways-route-date", {QStringLiteral("--route"), QStringLiteral("T"), QStringLiteral("--date"),
                                 QStringLiteral("2027-01-09"), QStringLiteral("--width"), QStringLiteral("800")}},
    };
    for (const auto& [name, options] : cases) {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("town.mivel.json"));
        // The options are added to a common start, so an empty list tests --headways with its
        // defaults.
        const TToolRun run = RunTool(QStringList{Feed, QStringLiteral("-o"), out, QStringLiteral("--headways")} + options);
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        QFile written(out);
        QFile expected(QStringLiteral(MIVEL_SOURCE_DIR "/tests/gtfs/data/%1.mivel.json").arg(QLatin1String(name)));
        // Opened without QIODevice::Text, so line ends are compared as they are on disk.
        ASSERT_TRUE(written.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll().toStdString(), expected.readAll().toStdString()) << name;
    }
}

// Run from a script or over ssh, with no desktop session: nothing of Qt's
// own on stderr, and nothing left in the temporary folder.
TEST(ImportTool, NeedsNoDesktopSession)
{
    QTemporaryDir dir;
    QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // RunTool would set this variable and so keep Qt from complaining; here the tool has to manage
    // without it.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Points the tool's temporary files at an empty folder of the test's own, where leftovers can
    // be told from those of other programs.
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIVEL_IMPORT_GTFS), {FeedZip, QStringLiteral("-o"), dir.filePath("town.mivel.json")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    // Compared whole, not searched for a part: one more line on stderr, from Qt or the tool, fails
    // the test.
    EXPECT_EQ(process.readAllStandardError().toStdString(),
              "mivel-import-gtfs: route MA: its trips name no shape; its stops are joined by straight lines.\n");
    // Takes folders as well as files, which FilesIn would miss, and joins the names so that a
    // failure shows what was left.
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString(),
              "");
}

TEST(ImportTool, ListsTheRoutesAndWritesNothing)
{
    QTemporaryDir dir;
    // --list works without -o, which an import needs, as the NoOutput case shows.
    const TToolRun run = RunTool({FeedZip, QStringLiteral("--list"), QStringLiteral("--date"),
                                  QStringLiteral("2027-01-09")});
    EXPECT_EQ(run.Status, 0);
    // A route with no trips on the day still has its row: 12 is listed with 0.
    EXPECT_EQ(run.Out, QStringLiteral("The feed's routes, and their trips on 2027-01-09:\n"
                                      "id   short name  long name                type  kind   trips\n"
                                      "T1   T           Gare – Université           0  tram     112\n"
                                      "MA   A           Les Tanneries – Hôpital     1  metro      2\n"
                                      "B12  12          Navette des Coteaux         3  bus        0\n"));
    EXPECT_TRUE(FilesIn(dir).isEmpty());
}

struct TRefusedRun {
    const char* Name;
    // A function, because the table is built before the test's temporary folder exists. Calling it
    // may also prepare files there, as BrokenFeed does.
    std::function<QStringList(const QString& folder)> Arguments;
    int Status;
    QString Error;  // the start of what is told on stderr
};

// gtest finds this by the argument's namespace and prints the case's name. Without it a failure
// would show the parameter as raw bytes.
void PrintTo(const TRefusedRun& run, std::ostream* out)
{
    *out << run.Name;
}

class ImportToolRefusal : public testing::TestWithParam<TRefusedRun> {};

// Puts two old files where an import would write, runs the case, then checks that both still hold
// the same bytes.
TEST_P(ImportToolRefusal, TellsWhyAndLeavesNoFile)
{
    QTemporaryDir dir;
    // An earlier import stays as it was.
    for (const char* name : {"town.mivel.json", "town-map.png"}) {
        // Each QFile closes at the end of its pass, so the old bytes are on disk before the tool
        // starts.
        QFile old(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const TToolRun run = RunTool(GetParam().Arguments(dir.path()));
    EXPECT_EQ(run.Status, GetParam().Status);
    // Compared from the start, so a case can stop before text that varies, such as the temporary
    // path in NoSuchFeed.
    EXPECT_TRUE(run.Err.startsWith(GetParam().Error)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    // FilesIn leaves folders out, so the feed copy that BadFeed makes in the same folder does not
    // count.
    EXPECT_EQ(FilesIn(dir), QStringList({QStringLiteral("town-map.png"), QStringLiteral("town.mivel.json")}));
    for (const char* name : {"town.mivel.json", "town-map.png"}) {
        QFile old(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old"));
    }
}

// The same name as the old file the refusal test puts there, so a run that wrote too early would
// be caught overwriting it.
QString Out(const QString& folder)
{
    return folder + QStringLiteral("/town.mivel.json");
}

// The example feed, copied into `folder`/feed with a stop time gone bad.
QString BrokenFeed(const QString& folder)
{
    const QString feed = folder + QStringLiteral("/feed");
    QDir().mkpath(feed);
    // Copies the feed so that the damage below never touches the example in the source tree.
    for (const QFileInfo& file : QDir(Feed).entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), feed + QLatin1Char('/') + file.fileName());
    QFile times(feed + QStringLiteral("/stop_times.txt"));
    // Appending keeps the good rows in front. The expected errors name rows 2140 and 2141, so the
    // example's stop_times.txt must have 2139 lines and end with a line break.
    times.open(QIODevice::Append);
    // Two different faults: a minute of one digit and a stop missing from stops.txt. Both must be
    // reported, so the first may not end the reading. The file closes, and is flushed, on return.
    times.write("T1-SEM-0-0600,8:7:00,08:07:00,T1_GARE,9\nT1-SEM-0-0600,08:09:00,08:09:00,NOWHERE,10\n");
    return feed;
}

// Status 2 is for arguments or a feed that cannot be used, and 1 for an output that cannot be
// written. The limits are tested from just outside: --to 48:00 where 47:59 is the last, --faster
// 1001 where 1000 is. --at takes a time of day and so refuses 25:00, while --from and --to take
// times of the service day, which runs on past midnight. Two cases expect the note on route MA
// first, since their errors arise after the feed has been read.
INSTANTIATE_TEST_SUITE_P(
    Tool, ImportToolRefusal,
    testing::Values(
        TRefusedRun{"UnknownOption", [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--colour"}; }, 2,
                    "mivel-import-gtfs: unknown option '--colour'. Try 'mivel-import-gtfs --help'.\n"},
        TRefusedRun{"WidthOutOfRange",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--width", "50"}; }, 2,
                    "mivel-import-gtfs: --width 50 is not a whole number of pixels from 200 to 16384. Try "},
        TRefusedRun{"NotADate", [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--date", "2027-13-01"}; },
                    2, "mivel-import-gtfs: --date 2027-13-01 is not a date; give it as YYYY-MM-DD. Try "},
        TRefusedRun{"NotATime", [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--at", "25:00"}; }, 2,
                    "mivel-import-gtfs: --at 25:00 is not a time of day; give it as HH:MM, from 00:00 to 23:59. "},
        TRefusedRun{"NotFaster", [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--faster", "0"}; }, 2,
                    "mivel-import-gtfs: --faster 0 is not a number from 0.1 to 1000. Try "},
        // Once accepted: headways of "∞", speeds of the least double.
        TRefusedRun{"FasterNearZero",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--faster", "4.9e-324"}; }, 2,
                    "mivel-import-gtfs: --faster 4.9e-324 is not a number from 0.1 to 1000. Try "},
        TRefusedRun{"FasterBeyondTheRange",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--faster", "1001"}; }, 2,
                    "mivel-import-gtfs: --faster 1001 is not a number from 0.1 to 1000. Try "},
        TRefusedRun{"FasterWithATimetable",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--faster", "4"}; }, 2,
                    "mivel-import-gtfs: --faster belongs to --headways; a timetable runs at its own times, played "
                    "faster in the window (mivel --speed K, or its + key). Try 'mivel-import-gtfs --help'.\n"},
        TRefusedRun{"WindowWithHeadways",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--headways", "--from", "07:00"}; },
                    2, "mivel-import-gtfs: --from keeps trips of a timetable; --headways takes the service at --at. "},
        TRefusedRun{"NotAServiceTime",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--to", "48:00"}; }, 2,
                    "mivel-import-gtfs: --to 48:00 is not a time of the service day; give it as HH:MM, from 00:00 to "
                    "47:59. "},
        TRefusedRun{"WindowBackwards",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--from", "09:00", "--to", "08:00"}; },
                    2, "mivel-import-gtfs: --from 09:00 is after --to 08:00. "},
        TRefusedRun{"WindowWithoutService",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--from", "02:00", "--to", "03:00"}; },
                    2, "mivel-import-gtfs: route MA: its trips name no shape; its stops are joined by straight lines.\n"
                       "mivel-import-gtfs: no trip of the chosen routes is in service between 02:00 and 03:00 on "
                       "2027-01-04; choose other times with --from and --to.\n"},
        TRefusedRun{"NoOutput", [](const QString&) { return QStringList{Feed}; }, 2,
                    "mivel-import-gtfs: -o OUT.mivel.json is needed, to name the line file. Try "},
        TRefusedRun{"NoFeed", [](const QString& f) { return QStringList{"-o", Out(f)}; }, 2,
                    "mivel-import-gtfs: no feed is given. Try "},
        TRefusedRun{"BadFeed", [](const QString& f) { return QStringList{BrokenFeed(f), "-o", Out(f)}; }, 2,
                    "stop_times.txt:2140: arrival_time \"8:7:00\" is not a time; a time is H:MM:SS or HH:MM:SS.\n"
                    "stop_times.txt:2141: stop_id \"NOWHERE\" is not in stops.txt.\n"},
        TRefusedRun{"RouteThatMatchesNothing",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--route", "Z"}; }, 2,
                    "mivel-import-gtfs: --route Z: no route has that route_id or route_short_name.\n"
                    "The feed's routes, and their trips on 2027-01-04:\nid   short name"},
        TRefusedRun{"DayWithoutService",
                    [](const QString& f) { return QStringList{Feed, "-o", Out(f), "--date", "2026-12-31"}; }, 2,
                    "mivel-import-gtfs: --date 2026-12-31: no trip of the chosen routes runs that day; they run the "
                    "most on 2027-01-04.\n"},
        TRefusedRun{"NoSuchFeed", [](const QString& f) { return QStringList{f + "/none.zip", "-o", Out(f)}; }, 2,
                    "mivel-import-gtfs: the feed \""},
        TRefusedRun{"OutputThatCannotBeWritten",
                    [](const QString& f) { return QStringList{Feed, "-o", f + "/missing/town.mivel.json"}; }, 1,
                    "mivel-import-gtfs: route MA: its trips name no shape; its stops are joined by straight lines.\n"
                    "mivel-import-gtfs: \""}));

TEST(ImportTool, HelpAndVersion)
{
    // Neither --help nor --version needs a feed or -o.
    const TToolRun help = RunTool({QStringLiteral("--help")});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.startsWith(QStringLiteral("Usage: mivel-import-gtfs [options] FEED\n")));
    EXPECT_TRUE(help.Out.contains(QStringLiteral("--route <R>")));
    EXPECT_TRUE(help.Out.contains(QStringLiteral("Exit status: 0 on success")));
    const TToolRun version = RunTool({QStringLiteral("--version")});
    EXPECT_EQ(version.Status, 0);
    // The version is compiled in from the same macro, so this text needs no edit when the number
    // changes.
    EXPECT_EQ(version.Out, QStringLiteral("mivel-import-gtfs " MIVEL_VERSION "\n"));
}

TEST(ImportTool, SpeaksTheUsersLanguage)
{
    QTemporaryDir dir;
    const TToolRun run = RunTool({BrokenFeed(dir.path()), QStringLiteral("-o"), Out(dir.path())},
                                 QStringLiteral("fr_FR.UTF-8"));
    // The status is the same in each language, so scripts can rely on it.
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.startsWith(QStringLiteral(
        "stop_times.txt:2140: arrival_time «\u00a08:7:00\u00a0» n’est pas une heure\u00a0; une heure s’écrit "
        "H:MM:SS ou HH:MM:SS.\n")))
        << run.Err.toStdString();
    EXPECT_TRUE(RunTool({QStringLiteral("--help")}, QStringLiteral("fr_FR.UTF-8"))
                    .Out.contains(QStringLiteral("Code de sortie\u00a0: 0 en cas de succès")));
}

}  // namespace

}  // namespace Mivel
