// The trace tool run on a written version-2 line file, from its command line.

#include "tests/support/LineFileFixtures.h"
#include "tests/tools/TraceRun.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Mivel {

namespace {

// Tick 0 is 07:59:00, so 08:00:00 is tick 6,000. Trip 101 stands at Gare
// from 08:00:00 to 08:00:30; the shuttle round its 600-pixel loop has
// launched its three trains at ticks 2,000, 4,000 and 6,000, a pixel a tick.
const char* const ClockedFile = R"({"mivel": 2, "name": "Clocked", "size": [640, 480], "clock": "7:59:00",
  "lines": [
    {"name": "S1", "code": "S1", "vertices": [[40, 440], [40, 240], [320, 240], [600, 40]],
     "stations": [{"vertex": 0, "name": "Gare"}, {"vertex": 2, "name": "Halles"}, {"vertex": 3, "name": "Parc"}],
     "trips": [{"name": "101", "stops": [[0, "8:00:00", "8:00:30"], [1, "8:02:10", "8:02:40"], [2, "8:04:30", "8:04:30"]]}]},
    {"name": "Shuttle", "code": "N", "vertices": [[100, 100], [300, 100], [300, 200], [100, 200]], "loop": true,
     "trains": 3, "headway": 20}]})";

TEST(TraceTimetableFile, PrintsTheTrainsInServiceFromTheTimeGiven)
{
    QTemporaryDir dir;
    const std::string file = ShellQuoted(WriteTestFile(dir.path(), "clocked.mivel.json", ClockedFile));
    const TraceRun all = RunTrace("--from 8:00:00 --ticks 1 --line " + file);
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, "tick,clock,line,train,trip,seg,dir,x,y\n"
                       "6001,08:00:00.01,S1,1,101,1,1,40,440\n"
                       "6001,08:00:00.01,N,1,,3,1,198,200\n"
                       "6001,08:00:00.01,N,2,,2,1,300,102\n"
                       "6001,08:00:00.01,N,3,,1,1,102,100\n");

    const std::string frame = (dir.path() + "/f.png").toStdString();
    const TraceRun one = RunTrace("--from 8:00:00 --ticks 1 --train S1-1 --frame " + ShellQuoted(frame) + " --line " + file);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, "tick,clock,line,train,trip,seg,dir,x,y\n6001,08:00:00.01,S1,1,101,1,1,40,440\n");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(frame)));

    const std::string chart = (dir.path() + "/c.png").toStdString();
    const TraceRun charted = RunTrace("--ticks 3000 --readouts --chart " + ShellQuoted(chart) + " --line " + file);
    ASSERT_EQ(charted.status, 0) << charted.err;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(chart)));
}

TEST(TraceTimetableFile, FramesShowTheClockInTheCornerAsTheWindowDoes)
{
    // The same shuttle, in a file of version 1 and beside a timetable in
    // one of version 2: only the second keeps a clock for its frames.
    const char* const Unclocked = R"({"mivel": 1, "name": "Plain", "size": [640, 480],
  "lines": [{"name": "Shuttle", "code": "N", "vertices": [[100, 100], [300, 100], [300, 200], [100, 200]],
             "loop": true, "trains": 3, "headway": 20}]})";
    QTemporaryDir dir;
    const auto frameOf = [&](const char* name, const char* text) {
        const std::string file = ShellQuoted(WriteTestFile(dir.path(), name, text));
        const std::string frame = (dir.path() + "/" + name + ".png").toStdString();
        const TraceRun run = RunTrace("--ticks 100 --frame " + ShellQuoted(frame) + " --line " + file);
        EXPECT_EQ(run.status, 0) << run.err;
        return QImage(QString::fromStdString(frame));
    };
    const auto blackIn = [](const QImage& frame, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += frame.pixelColor(x, y) == Qt::black;
        return count;
    };
    const QImage clocked = frameOf("clocked.mivel.json", ClockedFile);
    ASSERT_FALSE(clocked.isNull());
    // A white box edged in black from (8, 8), the time in black inside.
    EXPECT_EQ(clocked.pixelColor(8, 8), Qt::black);
    EXPECT_EQ(clocked.pixelColor(9, 9), Qt::white);
    int right = 9;
    while (right < 200 && clocked.pixelColor(right, 8) == Qt::black)
        ++right;
    EXPECT_GT(right - 8, 40) << "as wide as \"07:59:01\"";
    EXPECT_GT(blackIn(clocked, QRect(14, 14, right - 20, 8)), 10) << "the time's text";

    const QImage plain = frameOf("plain.mivel.json", Unclocked);
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(blackIn(plain, QRect(8, 8, 60, 20)), 0);
}

}  // namespace

}  // namespace Mivel
