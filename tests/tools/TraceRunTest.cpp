/*
 * Starts the built trace tool as a separate process for each case and checks its exit status and
 * the exact text on both streams. Bad arguments must end with status 2 and help or version with 0,
 * while simulated runs are compared row by row as comma-separated text.
 */
#include "tests/tools/TraceRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace Mivel {

namespace {

TEST(TraceRun, BadArgumentsPrintOneLineOnStderrAndNothingOnStdout)
{
    for (const char* arguments : {"--bogus", "--ticks", "--train 21", "--ticks 10 --sens 11"}) {
        SCOPED_TRACE(arguments);
        const TraceRun run = RunTrace(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).size(), 1u);
        // rfind with position 0 can match only at the start, so this checks a prefix.
        EXPECT_EQ(run.err.rfind("mivel-trace: ", 0), 0u);
    }
}

TEST(TraceRun, HelpAndVersionPrintOnStdoutAndSucceed)
{
    const TraceRun run = RunTrace("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: mivel-trace", 0), 0u);
    for (const char* option : {"--ticks", "--train", "--sens", "--readouts", "--frame", "--map"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_EQ(run.err, "");

    const TraceRun version = RunTrace("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "mivel-trace " MIVEL_VERSION "\n");
}

TEST(TraceRun, PrintsTrainOnesTurnsWithTheirBeeps)
{
    const TraceRun run = RunTrace("--ticks 4000 --train 1");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = Lines(run.out);
    // One header and one row for each tick from 90 to 4000, which is 3911 rows. The row of tick t
    // therefore stands at index 1 + t - 90, as used below.
    ASSERT_EQ(rows.size(), 1u + (4000 - 89));
    EXPECT_EQ(rows[0], "tick,beeps,train,seg,dir,x,y");
    EXPECT_EQ(rows[1], "90,0,1,1,1,82,490");
    EXPECT_EQ(rows[1 + 122 - 90], "122,1,1,2,1,82.7,519.7");
    // Only the first 17 characters are compared, which ends inside x and leaves its decimals and y
    // open.
    EXPECT_EQ(rows[1 + 1006 - 90].substr(0, 17), "1006,0,1,14,-1,62");
    EXPECT_EQ(rows[1 + 1927 - 90].substr(0, 16), "1927,1,1,1,1,82.");
}

TEST(TraceRun, SensPressedTwiceBeforeATickCancelsOut)
{
    const TraceRun plain = RunTrace("--ticks 300");
    const TraceRun twice = RunTrace("--ticks 300 --sens 200 --sens 200");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(twice.out, plain.out);
}

TEST(TraceRun, SensBeforeTheFirstLaunchStartsTrainOneInbound)
{
    const TraceRun run = RunTrace("--ticks 92 --sens 1 --train 1");
    ASSERT_EQ(run.status, 0) << run.err;
    // Inbound, y falls from 488 to 487; on tick 92 the train beeps, turns outbound and is back at
    // 488.
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{
        "tick,beeps,train,seg,dir,x,y", "90,0,1,1,-1,82,488", "91,0,1,1,-1,82,487", "92,1,1,1,1,82,488"}));
}

// Each option stands in the help as a word of its own, so that "--frames"
// does not pass for "--frame".
TEST(TraceRun, HelpNamesEveryOptionAsAWordOfItsOwn)
{
    const TraceRun run = RunTrace("--help");
    ASSERT_EQ(run.status, 0);
    for (const char* option : {"--ticks", "--train", "--sens", "--readouts", "--frame", "--video", "--frames",
                               "--force", "--every", "--fps", "--map", "--help", "--version"}) {
        SCOPED_TRACE(option);
        // With multiline, ^ and $ also match at each line break, so an option may begin or end any
        // line of the help.
        const std::regex word("(^|[ ,])" + std::string(option) + "([ ,]|$)", std::regex::multiline);
        EXPECT_TRUE(std::regex_search(run.out, word));
    }
}

}  // namespace

}  // namespace Mivel
