/*
 * Holds the check of a line file in memory and the reader of a written one to the same verdicts.
 * Each case takes a sound file, breaks one thing in it and names the one problem that should
 * follow. The test runs CheckLineFile on the broken model, then writes the model out, reads it
 * back and expects the same problem again. A case therefore has to cause exactly one problem,
 * which is why the starting file must be sound.
 */
#include "linefile/LineFileCheck.h"
#include "linefile/LineFileReader.h"
#include "linefile/LineFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace Mivel {

namespace {

// Two lines over a plain 100 x 80 map, each sound.
TLineFile SoundFile()
{
    TFileLine first;
    first.Name = "L1";
    first.Code = "A";
    first.Vertices = {{10, 10}, {90, 70}};
    first.Stations = {{0, "West"}, {1, "East"}};
    // Copied whole, then given a code of its own, since two lines with the same code are a fault.
    TFileLine second = first;
    second.Name = "L2";
    second.Code = "B";
    second.Stations.clear();
    return {"Test", "", 100, 80, {first, second}};
}

// Change is applied to a fresh sound file. Field is the path the problem is reported under, with
// indices from 0, and LineIndex is -1 where the fault belongs to the file and not to one line.
struct TModelFault {
    const char* Name;
    std::function<void(TLineFile&)> Change;
    TLineFileProblemKind Kind;
    std::string Field;
    int LineIndex;
};

// GoogleTest finds this by its name and argument type; without it a failing case would be shown as
// raw bytes.
void PrintTo(const TModelFault& fault, std::ostream* out)
{
    *out << fault.Name;
}

class ModelFault : public testing::TestWithParam<TModelFault> {};

using enum TLineFileProblemKind;

TEST(CheckLineFile, FindsNothingInASoundFile)
{
    // The ground for the cases below: a problem already here would be counted in each of them.
    EXPECT_TRUE(CheckLineFile(SoundFile()).empty());
}

// The check of a model finds each fault where the reader finds it in the
// same file written out, so that the editor and the import refuse what the
// reader refuses, under the same place.
TEST_P(ModelFault, IsFoundAtTheReadersPlace)
{
    TLineFile file = SoundFile();
    GetParam().Change(file);
    const std::vector<TLineFileProblem> problems = CheckLineFile(file);
    // Stops the test here unless there is exactly one, as the first element is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Kind, GetParam().Kind);
    EXPECT_EQ(problems[0].Field, GetParam().Field);
    EXPECT_EQ(problems[0].LineIndex, GetParam().LineIndex);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("t.mivel.json");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(LineFileText(file, path));
    // Closing writes out what QFile still holds in its buffer, so the reader gets the whole text.
    out.close();
    const TLineFileLoad load = ReadLineFile(path.toStdString());
    ASSERT_EQ(load.Problems.size(), 1u);
    // Values are compared too, so both sides must report the same details. LineIndex is left out
    // of this comparison.
    EXPECT_EQ(std::tie(load.Problems[0].Kind, load.Problems[0].Field, load.Problems[0].Values),
              std::tie(problems[0].Kind, problems[0].Field, problems[0].Values));
}

// Returns a reference into the file, so a change made through it lands in the model under test.
// The file must have at least one line.
TFileLine& First(TLineFile& file)
{
    return file.Lines[0];
}

// Several cases sit just past a limit: x 101 on a map 100 wide, a path of half a pixel, vertex 2
// on a line whose vertices are 0 and 1. The names become part of the test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    CheckLineFile, ModelFault,
    testing::Values(
        TModelFault{"RepeatedVertex", [](TLineFile& f) { First(f).Vertices = {{10, 10}, {10, 10}, {90, 70}}; },
                    RepeatedVertex, "lines[0].vertices[1]", 0},
        TModelFault{"LoopBackOnItsStart",
                    [](TLineFile& f) {
                        // A loop joins its last vertex to its first, so ending on the start leaves
                        // a closing stretch of no length. The problem is put on the last vertex,
                        // 3, not on the start.
                        First(f).Loop = true;
                        First(f).Vertices = {{10, 10}, {90, 10}, {90, 70}, {10, 10}};
                    },
                    RepeatedVertex, "lines[0].vertices[3]", 0},
        TModelFault{"VertexOffTheMap", [](TLineFile& f) { First(f).Vertices[1] = {101, 70}; }, OutsideMap,
                    "lines[0].vertices[1]", 0},
        TModelFault{"PathUnderAPixel", [](TLineFile& f) { First(f).Vertices = {{10, 10}, {10.5, 10}}; }, TooShort,
                    "lines[0].vertices", 0},
        TModelFault{"OneVertex", [](TLineFile& f) { f.Lines[1].Vertices = {{10, 10}}; }, TooFewVertices,
                    "lines[1].vertices", 1},
        TModelFault{"StationOffTheLine", [](TLineFile& f) { First(f).Stations[1].Vertex = 2; }, NoSuchVertex,
                    "lines[0].stations[1].vertex", 0},
        TModelFault{"TwoStationsOnAVertex", [](TLineFile& f) { First(f).Stations[1].Vertex = 0; }, RepeatedStation,
                    "lines[0].stations[1].vertex", 0},
        TModelFault{"NoTrains", [](TLineFile& f) { First(f).Trains = 0; }, OutOfWholeRange, "lines[0].trains", 0},
        TModelFault{"HeadwayUnderATick", [](TLineFile& f) { First(f).Headway = 0.001; }, OutOfRange,
                    "lines[0].headway", 0},
        TModelFault{"Standing", [](TLineFile& f) { First(f).Speed = 0; }, OutOfPositiveRange, "lines[0].speed", 0},
        TModelFault{"DwellOverAnHour", [](TLineFile& f) { f.Lines[1].Dwell = 3601; }, OutOfRange,
                    "lines[1].dwell", 1},
        TModelFault{"CodeNotLetters", [](TLineFile& f) { First(f).Code = "A1"; }, BadCode, "lines[0].code", 0},
        TModelFault{"CodeTwice", [](TLineFile& f) { f.Lines[1].Code = "A"; }, RepeatedCode, "lines[1].code", 1},
        TModelFault{"NoLines", [](TLineFile& f) { f.Lines.clear(); }, NoLines, "lines", -1},
        TModelFault{"MapTooWide", [](TLineFile& f) { f.MapWidth = 20000; }, OutOfWholeRange, "size[0]", -1}),
    [](const testing::TestParamInfo<TModelFault>& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace Mivel
