// mivel-mapgen's command line: the two forms it takes, and a clear line and
// status for anything else, with no picture left behind.

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace Mivel {

namespace {

// The status starts at -1, which no case expects.
struct TMapgenRun {
    int Status = -1;
    QString Errors;
};

TMapgenRun RunMapgen(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(MIVEL_MAPGEN), arguments);
    process.waitForFinished(60000);
    // An exit code means nothing after a crash, so a crash is reported as -1 and cannot pass for a
    // refusal with status 1 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

struct TBadCommand {
    const char* Name;
    QStringList Arguments;  // "DIR" stands for an empty temporary folder
    // The table expects 2 for a command line that is not understood and 1 for a valid one whose
    // output cannot be written.
    int Status;
    const char* Says;       // and so here
};

void PrintTo(const TBadCommand& command, std::ostream* out)
{
    *out << command.Name;
}

class BadMapgenCommand : public testing::TestWithParam<TBadCommand> {};

TEST_P(BadMapgenCommand, SaysWhatIsWrongOnOneLineAndWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList arguments = GetParam().Arguments;
    // GetParam is constant, so the replacement works on a copy. It acts inside an argument too,
    // turning DIR/map.png into a path in this case's own folder.
    arguments.replaceInStrings(QStringLiteral("DIR"), dir.path());
    const TMapgenRun run = RunMapgen(arguments);
    EXPECT_EQ(run.Status, GetParam().Status);
    // Both conditions are needed: together they reject silence, a missing final newline and a
    // message spread over several lines.
    EXPECT_TRUE(run.Errors.endsWith('\n') && run.Errors.count('\n') == 1) << run.Errors.toStdString();
    // Says need only be part of the message, so "usage:" is enough. Its DIR gets the same folder
    // as the arguments, or the path could not match.
    EXPECT_TRUE(run.Errors.contains(QString::fromUtf8(GetParam().Says).replace(QStringLiteral("DIR"), dir.path())))
        << run.Errors.toStdString();
    // For the output in a missing folder this also shows that the folder was not created.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The closing function names each case after its Name, which must therefore be unique and made of
// characters a test name allows.
INSTANTIATE_TEST_SUITE_P(
    Mapgen, BadMapgenCommand,
    testing::Values(TBadCommand{"NoArgument", {}, 2, "usage: mivel-mapgen OUT.bmp"},
                    TBadCommand{"ExampleWithoutItsOutput", {"--example", "loop"}, 2, "usage:"},
                    TBadCommand{"UnknownOption", {"--sample", "loop", "DIR/map.png"}, 2, "unknown option --sample"},
                    TBadCommand{"UnknownExample", {"--example", "spiral", "DIR/map.png"}, 2,
                                "no example is named 'spiral'; the examples are long-line, loop, crossing"},
                    TBadCommand{"OutputInAMissingFolder", {"--example", "loop", "DIR/missing/map.png"}, 1,
                                "cannot write DIR/missing/map.png: "}),
    [](const testing::TestParamInfo<TBadCommand>& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace Mivel
