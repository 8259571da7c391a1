/*
 * Runs the trace tool on small line files and compares its rows, panel texts, saved frames and
 * refusals with values worked out by hand. The fixture writes the JSON into a temporary folder,
 * RunTrace runs the tool on it, and ExpectRows takes the printed CSV apart. One test instead steps
 * the simulation and the display code itself, and holds the tool's picture against the result. The
 * option tests call ParseTraceOptions directly and need no file. In these files 0.01 of headway or
 * dwell is one tick, and a speed of 100 is one pixel a tick.
 */
#include "display/LineFileFrame.h"
#include "display/LineMap.h"
#include "linefile/LineFileReader.h"
#include "tests/support/LineFileFixtures.h"
#include "tests/tools/TraceRun.h"
#include "tools/trace/TraceOptions.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// One train of line A, launched on tick 1, 10 pixels a tick along
// (10, 10) - (40, 50) - (40, 110): 110 pixels, with a station at the bend
// where it stands two ticks.
const char* const TinyFile = R"({"mivel": 1, "name": "Tiny", "size": [120, 120], "lines": [
    {"name": "L", "code": "A", "vertices": [[10, 10], [40, 50], [40, 110]],
     "stations": [{"vertex": 1, "name": "Coude"}],
     "trains": 1, "headway": 0.01, "speed": 1000, "dwell": 0.02}]})";

// Line A as above; line B launches three trains 5 ticks apart, a pixel a
// tick rightwards from (10, 100).
const char* const TwoLinesFile = R"({"mivel": 1, "name": "Two", "size": [120, 120], "lines": [
    {"name": "L", "code": "A", "vertices": [[10, 10], [40, 50], [40, 110]],
     "trains": 1, "headway": 0.01, "speed": 1000},
    {"name": "M", "code": "B", "vertices": [[10, 100], [110, 100]],
     "trains": 3, "headway": 0.05, "speed": 100, "colour": "navy"}]})";

// The folder lasts as long as one test, so a check that a refused run left no file cannot be
// misled by another test's output.
class TraceLineFile : public testing::Test {
protected:
    QTemporaryDir Dir;

    // Gives the plain path of the file written. Callers put it through ShellQuoted for the command
    // line, but use it unquoted where they look for it in a message or read the file themselves.
    std::string Write(const char* name, const std::string& text) const
    {
        return WriteTestFile(Dir.path(), name, QByteArray::fromStdString(text));
    }

    std::string Path(const char* name) const { return (Dir.path() + "/" + name).toStdString(); }
};

// One expected CSV row. Lines go by their code, trains and segments count from 1, and Dir is 1
// away from vertex 0 and -1 towards it. On a bend the segment is the one the train is about to
// take on the way out, but still the one it came by on the way back; at a terminus Dir has already
// turned.
struct TRow {
    std::uint64_t Tick;
    const char* Line;
    int Train;
    int Seg;
    int Dir;
    double X;
    double Y;
};

// Each row of `csv` after its header equals the expected one, positions
// within a millionth of a pixel.
void ExpectRows(const std::string& csv, const std::vector<TRow>& expected)
{
    const std::vector<std::string> rows = Lines(csv);
    // The extra row is the header. The assertion leaves only this helper, not the test that called
    // it, but it must stop here: the loop below indexes rows by the expected count.
    ASSERT_EQ(rows.size(), expected.size() + 1);
    EXPECT_EQ(rows[0], "tick,line,train,seg,dir,x,y");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(rows[i + 1]);
        std::istringstream row(rows[i + 1]);
        std::string tick, line, train, seg, dir, x, y;
        // Six fields end at a comma; y, the last, takes the rest of the row.
        for (std::string* field : {&tick, &line, &train, &seg, &dir, &x})
            std::getline(row, *field, ',');
        std::getline(row, y);
        const TRow& want = expected[i];
        // Fields are compared as numbers, so the way a position is printed does not matter here. A
        // missing or unreadable number makes the conversion throw, which also fails the test.
        EXPECT_EQ(std::stoull(tick), want.Tick);
        EXPECT_EQ(line, want.Line);
        EXPECT_EQ(std::stoi(train), want.Train);
        EXPECT_EQ(std::stoi(seg), want.Seg);
        EXPECT_EQ(std::stoi(dir), want.Dir);
        EXPECT_NEAR(std::stod(x), want.X, 1e-6);
        EXPECT_NEAR(std::stod(y), want.Y, 1e-6);
    }
}

TEST_F(TraceLineFile, PrintsTheTrainAsWorkedOutByHand)
{
    // The first segment is 50 pixels long, 30 across and 40 down, so a step of 10 moves the train
    // by (6, 8): tick 1 ends at (16, 18), since a train already moves on the tick that launches
    // it. It reaches the station on tick 5, stands through 6 and 7 and leaves on 8. The other 60
    // pixels take six ticks, to 13. Tick 26 brings it back to vertex 0, where it turns without a
    // stop, as no station is there.
    const TraceRun run = RunTrace("--ticks 27 --line " + ShellQuoted(Write("tiny.mivel.json", TinyFile)));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Out to the station, two ticks standing there, on to the far terminus,
    // which a step ends on exactly, back through the station, standing
    // there again, and round at vertex 0.
    ExpectRows(run.out, {
        {1, "A", 1, 1, 1, 16, 18}, {2, "A", 1, 1, 1, 22, 26}, {3, "A", 1, 1, 1, 28, 34},
        {4, "A", 1, 1, 1, 34, 42}, {5, "A", 1, 2, 1, 40, 50}, {6, "A", 1, 2, 1, 40, 50},
        {7, "A", 1, 2, 1, 40, 50}, {8, "A", 1, 2, 1, 40, 60}, {9, "A", 1, 2, 1, 40, 70},
        {10, "A", 1, 2, 1, 40, 80}, {11, "A", 1, 2, 1, 40, 90}, {12, "A", 1, 2, 1, 40, 100},
        {13, "A", 1, 2, -1, 40, 110}, {14, "A", 1, 2, -1, 40, 100}, {15, "A", 1, 2, -1, 40, 90},
        {16, "A", 1, 2, -1, 40, 80}, {17, "A", 1, 2, -1, 40, 70}, {18, "A", 1, 2, -1, 40, 60},
        {19, "A", 1, 2, -1, 40, 50}, {20, "A", 1, 2, -1, 40, 50}, {21, "A", 1, 2, -1, 40, 50},
        {22, "A", 1, 1, -1, 34, 42}, {23, "A", 1, 1, -1, 28, 34}, {24, "A", 1, 1, -1, 22, 26},
        {25, "A", 1, 1, -1, 16, 18}, {26, "A", 1, 1, 1, 10, 10}, {27, "A", 1, 1, 1, 16, 18},
    });
}

TEST_F(TraceLineFile, SensPressesJustBeforeItsTickAndNotOnParkedTrains)
{
    // With --sens 3 the train, at (22, 26) after tick 2, turns before it moves, so tick 3 already
    // ends at (16, 18) and tick 4 at vertex 0, where it turns outwards again. A press before tick
    // 1 finds the train not yet launched and changes nothing. Two presses before the same tick
    // cancel out.
    const std::string file = ShellQuoted(Write("tiny.mivel.json", TinyFile));
    const struct {
        const char* Sens;
        std::vector<TRow> Rows;
    } cases[] = {
        {"--sens 3", {{1, "A", 1, 1, 1, 16, 18}, {2, "A", 1, 1, 1, 22, 26}, {3, "A", 1, 1, -1, 16, 18},
                      {4, "A", 1, 1, 1, 10, 10}}},
        {"--sens 1", {{1, "A", 1, 1, 1, 16, 18}, {2, "A", 1, 1, 1, 22, 26}, {3, "A", 1, 1, 1, 28, 34},
                      {4, "A", 1, 1, 1, 34, 42}}},
        {"--sens 3 --sens 3", {{1, "A", 1, 1, 1, 16, 18}, {2, "A", 1, 1, 1, 22, 26}, {3, "A", 1, 1, 1, 28, 34},
                               {4, "A", 1, 1, 1, 34, 42}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sens);
        const TraceRun run = RunTrace(std::string("--ticks 4 ") + c.Sens + " --line " + file);
        ASSERT_EQ(run.status, 0) << run.err;
        ExpectRows(run.out, c.Rows);
    }
}

TEST_F(TraceLineFile, PrintsEveryRunningTrainInFileOrderOrTheOneTrainNames)
{
    const std::string file = ShellQuoted(Write("two.mivel.json", TwoLinesFile));
    const TraceRun all = RunTrace("--ticks 12 --line " + file);
    ASSERT_EQ(all.status, 0) << all.err;
    const std::vector<std::string> rows = Lines(all.out);
    // Guards the step back by three rows from the end just below.
    ASSERT_GE(rows.size(), 3u);
    // The first train of a line waits one headway too: B1 starts on tick 5 and B2 on tick 10,
    // while B3, due on tick 15, has no row yet. By tick 12 B1 has made eight steps from x = 10, to
    // 18, and B2 three, to 13. Line A has no station in this file, so its train turned at the
    // terminus on tick 11 and is 10 pixels back.
    EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
              (std::vector<std::string>{"12,A,1,2,-1,40,100", "12,B,1,1,1,18,100", "12,B,2,1,1,13,100"}));

    // A train that is named has no rows before its launch, so the first one is for tick 10.
    const TraceRun b2 = RunTrace("--ticks 12 --train B2 --line " + file);
    ASSERT_EQ(b2.status, 0) << b2.err;
    ExpectRows(b2.out, {{10, "B", 2, 1, 1, 11, 100}, {11, "B", 2, 1, 1, 12, 100}, {12, "B", 2, 1, 1, 13, 100}});

    // A number without a code means a train of the file's first line, here A.
    const TraceRun first = RunTrace("--ticks 2 --train 1 --line " + file);
    ASSERT_EQ(first.status, 0) << first.err;
    ExpectRows(first.out, {{1, "A", 1, 1, 1, 16, 18}, {2, "A", 1, 1, 1, 22, 26}});
}

TEST_F(TraceLineFile, RefusesATrainTheFileDoesNotHave)
{
    // These arguments are well formed, so they can be refused only once the file is read and its
    // lines and trains are known. Codes are matched with their case: b is not B. A bare 2 is
    // checked against line A, which has one train, although B has three.
    const std::string file = ShellQuoted(Write("two.mivel.json", TwoLinesFile));
    const struct {
        const char* Train;
        const char* Error;
    } cases[] = {
        {"B4", "mivel-trace: --train B4 is out of range: line B has 3 trains\n"},
        {"2", "mivel-trace: --train 2 is out of range: line A has 1 train\n"},
        {"C1", "mivel-trace: --train C1: the line file has no line C\n"},
        {"b1", "mivel-trace: --train b1: the line file has no line b\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Train);
        const TraceRun run = RunTrace(std::string("--train ") + c.Train + " --frame " + Path("f.png") + " --line " + file);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.Error);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("f.png"))));
    }
}

TEST_F(TraceLineFile, PrintsThePanelTextsAboutTheFirstLinesTrainOne)
{
    // The third and fourth texts are the position that the rows give for the same tick. At tick 3,
    // 4/3 · 28 - 10/3 = 34, which agrees with the slope and intercept shown. A vertical segment
    // has no slope, and both texts then read 0.00. At tick 14 the train is on its way back, so the
    // last text is -1.
    const std::string file = ShellQuoted(Write("tiny.mivel.json", TinyFile));
    const struct {
        int Ticks;
        const char* Texts;
    } cases[] = {
        // On (10, 10) - (40, 50): y = 4/3·x - 10/3.
        {3, "Edit1=110\nEdit2=10\nEdit3=28.00\nEdit4=34.00\nEdit5=1.33\nEdit6=-3.33\nEdit7=1\nEdit9=1\n"},
        // At the station, on the vertical segment that leaves it.
        {6, "Edit1=110\nEdit2=10\nEdit3=40.00\nEdit4=50.00\nEdit5=0.00\nEdit6=0.00\nEdit7=1\nEdit9=1\n"},
        {14, "Edit1=110\nEdit2=10\nEdit3=40.00\nEdit4=100.00\nEdit5=0.00\nEdit6=0.00\nEdit7=1\nEdit9=-1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ticks);
        const TraceRun run = RunTrace("--readouts --ticks " + std::to_string(c.Ticks) + " --line " + file);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.Texts);
    }
}

TEST_F(TraceLineFile, RefusesABadFileWithEveryProblemAndWritesNothing)
{
    // Three separate mistakes: a vertex at x = 500 on a map 120 wide, an unknown colour name, and
    // too many trains. The reader must go on after the first and report them all.
    const std::string file = Write("bad.mivel.json", R"({"mivel": 1, "name": "Bad", "size": [120, 120], "lines": [
        {"name": "L", "vertices": [[10, 10], [500, 10]], "colour": "nocolour", "trains": 120}]})");
    const TraceRun run = RunTrace("--frame " + Path("f.png") + " --frames " + Path("frames") + " --line "
                                  + ShellQuoted(file));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> problems = Lines(run.err);
    ASSERT_EQ(problems.size(), 3u) << run.err;
    // Three lines in all and exactly one for each field: no problem is left out, repeated or
    // joined by another. The rfind from position 0 only tests that the line starts with the
    // program's name and the file's path.
    for (const char* field : {"lines[0].vertices[1]", "lines[0].colour", "lines[0].trains"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(std::count_if(problems.begin(), problems.end(), [&](const std::string& problem) {
                      return problem.rfind("mivel-trace: " + file, 0) == 0 && problem.find(field) != std::string::npos;
                  }),
                  1);
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("f.png"))));
    EXPECT_FALSE(QDir(QString::fromStdString(Path("frames"))).exists());
}

// The frame the tool saves is the one the display draws, tick by tick,
// over the file's picture with its lines.
TEST_F(TraceLineFile, SavesTheFrameTheDisplayDraws)
{
    // The line file gives its map by bare file name, so the picture is written into the same
    // folder.
    WriteTestPicture(Dir.path(), "map.png", QSize(120, 120), "PNG", QColor(200, 220, 180));
    const std::string file = Write("map.mivel.json", R"({"mivel": 1, "name": "Map", "map": "map.png", "lines": [
        {"name": "L", "code": "A", "vertices": [[10, 10], [40, 50], [40, 110]],
         "stations": [{"vertex": 0, "name": "Haut"}, {"vertex": 2, "name": "Bas"}],
         "trains": 2, "headway": 0.3, "speed": 150, "dwell": 0.1},
        {"name": "M", "code": "B", "vertices": [[10, 100], [110, 100], [110, 20]], "loop": true,
         "trains": 3, "headway": 0.25, "speed": 200, "colour": "navy"}]})");
    const TraceRun run = RunTrace("--ticks 150 --sens 90 --frame " + Path("f.png") + " --line " + ShellQuoted(file));
    ASSERT_EQ(run.status, 0) << run.err;

    // From here the test repeats the run in its own process, from the same file and with the same
    // calls for each tick, to get a picture to compare with.
    const TLineFileLoad load = ReadLineFile(file);
    ASSERT_TRUE(load.File);
    TLineFileSimulation sim = StartLineFileSimulation(*load.File);
    TMapFrame frame = StartLineFileFrame(*load.File, sim);
    // The lines are drawn into the map once, before the first tick; the loop then draws only the
    // trains' marks over it.
    SetMap(frame, DrawLinesOnMap(load.Map, *load.File));
    std::vector<TTrainMark> marks;
    while (sim.TickCounter < 150) {
        // TickCounter holds the ticks already done, so at 89 the next one is 90. Reversing here,
        // ahead of the advance, matches --sens 90, which presses just before its tick; one tick
        // off would leave the trains elsewhere in the final picture.
        if (sim.TickCounter + 1 == 90)
            ReverseLineFileTrains(sim);
        AdvanceLineFileTick(sim);
        MarkLineFileTrains(sim, marks);
        DrawRames(frame, marks, TScreen{});
    }
    const QImage saved(QString::fromStdString(Path("f.png")));
    // Images of different formats never compare equal, so the loaded PNG is first brought to
    // 32-bit RGB, the format this comparison needs from the frame.
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == frame.FrameBitmap);

    // 150 ticks at one frame every 75 make two frames, so number 2 is the last. Only its size is
    // checked: that of the file's own map, not of the built-in one.
    const TraceRun frames = RunTrace("--ticks 150 --every 75 --frames " + Path("frames") + " --line "
                                     + ShellQuoted(file));
    ASSERT_EQ(frames.status, 0) << frames.err;
    EXPECT_EQ(QImage(QString::fromStdString(Path("frames/frame-000002.png"))).size(), QSize(120, 120));
}

// What becomes part of the test's name, so it must be unique and made of letters and digits only.
// Error is the parser's bare text, without the program name that stands before it on the error
// output.
struct TLineOptionsCase {
    const char* What;
    std::vector<std::string> Args;
    const char* Error;
};

// googletest finds this by the argument's namespace and uses it to describe a case in listings and
// failures, instead of dumping the struct's bytes.
void PrintTo(const TLineOptionsCase& c, std::ostream* os)
{
    *os << c.What;
}

class TraceLineOptions : public testing::TestWithParam<TLineOptionsCase> {};

// The whole text is compared, so any change of wording in the parser has to be made in the cases
// below too.
TEST_P(TraceLineOptions, NameTheProblem)
{
    EXPECT_EQ(ParseTraceOptions(GetParam().Args).Error, GetParam().Error);
}

// Without --line a train can only be a plain number, hence the different message for B3 alone.
// With it, letters may stand directly before the number, though four are too many, while a hyphen
// marks where a longer or mixed code ends; five characters before the hyphen are refused, and so
// are an empty code and a missing number. Zero is well formed but out of range, and gets its own
// message.
INSTANTIATE_TEST_SUITE_P(TraceOptions, TraceLineOptions, testing::Values(
    TLineOptionsCase{"MapWithALineFile", {"--line", "t.json", "--frame", "f.png", "--map", "m.bmp"},
                     "--map cannot be used with --line: the line file names its map"},
    TLineOptionsCase{"LineWithoutAFile", {"--line", ""}, "--line needs a file name"},
    TLineOptionsCase{"CodeWithoutALineFile", {"--train", "B3"}, "--train needs a whole number, not 'B3'"},
    TLineOptionsCase{"TrainOfNoNumber", {"--train", "B", "--line", "t.json"},
                     "--train needs a train's number, alone or after its line's code as in B3, not 'B'"},
    TLineOptionsCase{"CodeOfFourLetters", {"--line", "t.json", "--train", "ABCD1"},
                     "--train needs a train's number, alone or after its line's code as in B3, not 'ABCD1'"},
    TLineOptionsCase{"TrainZero", {"--line", "t.json", "--train", "B0"},
                     "--train B0 is out of range (trains are numbered from 1)"},
    TLineOptionsCase{"HyphenOfNoNumber", {"--line", "t.json", "--train", "S1-"},
                     "--train needs a train's number, alone or after its line's code as in B3, not 'S1-'"},
    TLineOptionsCase{"HyphenAfterFiveCharacters", {"--line", "t.json", "--train", "ABC12-3"},
                     "--train needs a train's number, alone or after its line's code as in B3, not 'ABC12-3'"},
    TLineOptionsCase{"HyphenOfNoCode", {"--line", "t.json", "--train", "-3"},
                     "--train needs a train's number, alone or after its line's code as in B3, not '-3'"}),
    [](const testing::TestParamInfo<TLineOptionsCase>& info) { return std::string(info.param.What); });

// This plain test can share the suite name with the cases above because those run under the prefix
// TraceOptions/.
TEST(TraceLineOptions, TakeATrainByNumberOrByCodeAndNumberWhereverTheLineFileIsNamed)
{
    // --train comes before --line here, so whether a code is allowed can be settled only after all
    // the arguments are read.
    const TTraceParse coded = ParseTraceOptions({"--train", "Bc21", "--line", "t.json"});
    ASSERT_EQ(coded.Error, "");
    EXPECT_EQ(coded.Options.LinePath, "t.json");
    EXPECT_EQ(coded.Options.LineTrain, (TLineTrainChoice{"Bc", 21}));
    // The choice goes into LineTrain alone; Train stays unset when a line file is named.
    EXPECT_FALSE(coded.Options.Train);
    // A bare number leaves the code empty. 99 passes because the parser does not know how many
    // trains the file has. In S1-12 the hyphen keeps the digit of the code apart from the train's
    // number.
    EXPECT_EQ(ParseTraceOptions({"--line", "t.json", "--train", "99"}).Options.LineTrain, (TLineTrainChoice{"", 99}));
    EXPECT_EQ(ParseTraceOptions({"--line", "t.json", "--train", "S1-12"}).Options.LineTrain,
              (TLineTrainChoice{"S1", 12}));
}

TEST_F(TraceLineFile, RefusesAStartTimeOnAFileThatKeepsNoClock)
{
    // The tiny file declares version 1. The message gives the time with two-digit hours, 08:00:00
    // for the 8:00:00 typed, and the test looks for two pieces of it rather than the whole text.
    const TraceRun run = RunTrace("--from 8:00:00 --line " + ShellQuoted(Write("tiny.mivel.json", TinyFile)));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--from 08:00:00: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is a line file of version 1, which keeps no clock\n"), std::string::npos) << run.err;
}

}  // namespace

}  // namespace Mivel
