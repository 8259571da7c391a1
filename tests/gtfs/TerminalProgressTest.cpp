// What mivel-import-gtfs writes on stderr as it reads a feed.

#include "tools/import-gtfs/TerminalProgress.h"

#include <gtest/gtest.h>

namespace Mivel {

namespace {

// Silence has two causes, tried one at a time: a terminal one millisecond short of QuietMs, and a
// full minute with no terminal. Finish then has no line to wipe.
TEST(TerminalProgress, AQuickImportOrOneWhoseOutputIsNoTerminalWritesNothing)
{
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "a terminal, under a second" : "no terminal");
        TTerminalProgress progress(terminal);
        const long long elapsed = terminal ? TTerminalProgress::QuietMs - 1 : 60000;
        EXPECT_EQ(progress.Update(0.3, elapsed), QString());
        EXPECT_EQ(progress.Update(1, elapsed), QString());
        EXPECT_EQ(progress.Finish(), QString());
    }
}

TEST(TerminalProgress, ASlowImportRewritesOneLineAndWipesItAtTheEnd)
{
    TTerminalProgress progress(true);
    EXPECT_EQ(progress.Update(0.05, 200), QString());
    EXPECT_EQ(progress.Update(0.427, 1200), QString::fromUtf8("\rImporting… 42 %"));
    // The percentage is cut, not rounded: 0.427 and 0.429 both give 42, so nothing is written
    // again.
    EXPECT_EQ(progress.Update(0.429, 1300), QString()) << "the same percentage";
    EXPECT_EQ(progress.Update(0.5, 1400), QString::fromUtf8("\rImporting… 50 %"));
    EXPECT_EQ(progress.Update(1, 2000), QString::fromUtf8("\rImporting… 100 %"));
    // Sixteen spaces cover the longest text, "Importing… 100 %", and the last carriage return puts
    // the cursor back at the start of the line.
    EXPECT_EQ(progress.Finish(), "\r" + QString(16, ' ') + "\r");
    EXPECT_EQ(progress.Finish(), QString()) << "wiped once";
}

}  // namespace

}  // namespace Mivel
