// mivel --edit FILE and mivel --new PICTURE: read from the command line, and
// refused before any window when the file or the picture cannot be edited.

#include "app/CommandLine.h"
#include "tests/support/LineFileFixtures.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

// The program's name goes first, as in a real command line, so the cases list only what follows
// it.
TCommandLine Parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("mivel"));
    return ParseCommandLine(arguments);
}

TEST(EditorCommandLine, TakesAFileToEditOrAPictureToStartOn)
{
    EXPECT_EQ(Parse({"--edit", "t1.mivel.json"}).Options.EditFile, "t1.mivel.json");
    EXPECT_EQ(Parse({"--new", "plan.png", "--mute"}).Options.NewPicture, "plan.png");
}

// Pairs of options, an option with a bare file name and an option with a feed all end in the same
// message, whichever two things clash. An option with nothing after its equals sign has a message
// of its own.
TEST(EditorCommandLine, RefusesTwoThingsToShowAtOnceAndAMissingValue)
{
    const struct {
        QStringList Arguments;
        const char* Error;
    } cases[] = {
        {{"--edit", "a.mivel.json", "--new", "p.png"}, "mivel: only one of a line file, a feed, --edit and --new may be given. Try 'mivel --help'.\n"},
        {{"--edit", "a.mivel.json", "b.mivel.json"}, "mivel: only one of a line file, a feed, --edit and --new may be given. Try 'mivel --help'.\n"},
        {{"--line", "a.mivel.json", "--new", "p.png"}, "mivel: only one of a line file, a feed, --edit and --new may be given. Try 'mivel --help'.\n"},
        {{"--line", "a.mivel.json", "f.zip"}, "mivel: only one of a line file, a feed, --edit and --new may be given. Try 'mivel --help'.\n"},
        {{"--edit", "a.mivel.json", "f.zip"}, "mivel: only one of a line file, a feed, --edit and --new may be given. Try 'mivel --help'.\n"},
        {{"--edit="}, "mivel: --edit needs a line file. Try 'mivel --help'.\n"},
        {{"--new="}, "mivel: --new needs a picture. Try 'mivel --help'.\n"},
    };
    for (const auto& c : cases) {
        const TCommandLine parsed = Parse(c.Arguments);
        // The arguments are printed on failure, as several cases expect the same text.
        EXPECT_EQ(parsed.ExitCode, 2) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.Error.toStdString(), c.Error);
    }
}

// What one run of the real program left behind. Status stays -1 unless an exit code is put there.
struct TRun {
    int Status = -1;
    QString Out;
    QString Error;
};

TRun RunProgram(const QStringList& arguments)
{
    QProcess process;
    // Starts from the present environment, so the program still finds its libraries and settings,
    // and changes only what concerns the display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display is needed to refuse.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Qt's minimal platform needs no screen, so the program can start on a machine without one.
    environment.insert("QT_QPA_PLATFORM", "minimal");
    process.setProcessEnvironment(environment);
    process.start(MIVEL_PROGRAM, arguments);
    process.waitForFinished(60000);
    // A crash gives -1, as an exit code means something only after a normal exit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST(EditorCommandLine, APictureThatCannotBeAMapIsToldBeforeAnyWindow)
{
    QTemporaryDir dir;
    // The name ends like a picture's but the content is plain text, so the refusal has to come
    // from reading the file.
    const std::string text = WriteTestFile(dir.path(), "notes.png", "not a picture");
    const TRun run = RunProgram({"--new", QString::fromStdString(text)});
    EXPECT_EQ(run.Status, 2);
    // Only the path and the opening quote are compared; the wording of the reason is left free.
    EXPECT_TRUE(run.Error.startsWith("mivel: " + QString::fromStdString(text) + ": \"")) << run.Error.toStdString();
    EXPECT_EQ(run.Error.count('\n'), 1) << "one line";
}

TEST(EditorCommandLine, ABadFileToEditIsToldAsForLine)
{
    QTemporaryDir dir;
    // Well formed apart from its single vertex, so the only thing to complain of is the vertex
    // count.
    const std::string bad = WriteTestFile(dir.path(), "bad.mivel.json", R"({"mivel": 1, "name": "B", "size": [100, 80], "lines": [{"name": "L", "vertices": [[1, 1]]}]})");
    const TRun run = RunProgram({"--edit", QString::fromStdString(bad)});
    EXPECT_EQ(run.Status, 2);
    // The whole message is compared: program, file, place in the file, reason.
    EXPECT_EQ(run.Error.toStdString(),
              "mivel: " + bad + ": lines[0].vertices: too few vertices (1); this line needs at least 2.\n");
}

TEST(EditorCommandLine, HelpNamesBoth)
{
    const TRun run = RunProgram({"--help"});
    // Asking for help is a success, and its text goes to standard output, unlike the refusals
    // above.
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.contains("--edit <FILE>")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("--new <PICTURE>"));
}

}  // namespace

}  // namespace Mivel
