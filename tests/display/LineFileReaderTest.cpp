/*
 * Writes line files into temporary folders, reads them with ReadLineFile and checks the model, the
 * map and the problems that come back. Accepted texts form a table, each paired with the whole
 * model it should give, mostly built from one default line with a few fields changed. Other tests
 * write real pictures to check how the map is found, sized and brought to one pixel format. The
 * last two read the examples meant for users and a file with many faults, which must give its full
 * list of problems and no model.
 */
#include "linefile/LineFileReader.h"
#include "tests/support/LineFileFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Mivel {

namespace {

// The line OneLineFile(TwoVertices) gives, every field at its default.
TFileLine DefaultLine()
{
    // Fields not set here keep the values TFileLine starts with, so a comparison with a line read
    // from a file also checks that the reader's defaults are the same.
    TFileLine line;
    line.Name = "L1";
    line.Code = "A";
    line.Vertices = {{10, 10}, {90, 70}};
    return line;
}

// A file of the given lines over the plain 100 x 80 map of OneLineFile.
TLineFile PlainFile(std::vector<TFileLine> lines)
{
    return {"Test", "", 100, 80, std::move(lines)};
}

// Starts from the default line, so a case spells out only the fields in which its line differs.
TFileLine With(std::function<void(TFileLine&)> change)
{
    TFileLine line = DefaultLine();
    change(line);
    return line;
}

// Text is the JSON as it is written to disk. Expected is compared as a whole, so a field the
// reader sets by mistake fails the case as well.
struct TGoodFile {
    const char* Name;
    std::string Text;
    TLineFile Expected;
};

// Lets GoogleTest show a failing case by its name instead of by the bytes of the struct.
void PrintTo(const TGoodFile& file, std::ostream* out)
{
    *out << file.Name;
}

class GoodLineFile : public testing::TestWithParam<TGoodFile> {};

TEST_P(GoodLineFile, IsReadWithItsDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TLineFileLoad load =
        ReadLineFile(WriteTestFile(dir.path(), "t.mivel.json", QByteArray::fromStdString(GetParam().Text)));
    // Each problem is reported with its field before the check below can end the test, so a
    // refused file shows why it was refused.
    for (const TLineFileProblem& problem : load.Problems)
        ADD_FAILURE() << problem.Field << ": problem " << static_cast<int>(problem.Kind);
    // Guards the dereference on the next line, as a refused file leaves File empty.
    ASSERT_TRUE(load.File);
    EXPECT_EQ(*load.File, GetParam().Expected);
    // None of these texts names a picture, so the map must be plain white. The size is fixed here,
    // which ties each case in the table to a map of 100 x 80; comparing images covers size and
    // pixels.
    QImage white(100, 80, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(load.Map, white);
}

// Lines without a code get the first capital letters no line of the file has taken. In
// CodesByDefaultLetters A, C and b are given, so the other three lines become B, D and E; b does
// not stand in the way of B.
INSTANTIATE_TEST_SUITE_P(
    ReadLineFile, GoodLineFile,
    testing::Values(
        TGoodFile{"EveryFieldAtItsDefault", OneLineFile(TwoVertices), PlainFile({DefaultLine()})},
        TGoodFile{"EveryFieldGiven",
                  OneLineFile(R"("code": "Tm", "colour": "#c8102e", "loop": true, "draw": false,
                      "vertices": [[0.5, 10], [90, 10.25], [90, 70]],
                      "stations": [{"vertex": 2, "name": "Halles"}, {"vertex": 0, "name": "Gare"}],
                      "trains": 12, "headway": 1.5, "speed": 250.5, "dwell": 0.5)"),
                  PlainFile({With([](TFileLine& l) {
                      l.Code = "Tm";
                      // The six hex digits are kept as they are, with no alpha added.
                      l.Colour = 0xc8102e;
                      l.Loop = true;
                      l.Draw = false;
                      l.Vertices = {{0.5, 10}, {90, 10.25}, {90, 70}};
                      // The stations stay in the order of the file, not sorted by vertex.
                      l.Stations = {{2, "Halles"}, {0, "Gare"}};
                      l.Trains = 12;
                      l.Headway = 1.5;
                      l.Speed = 250.5;
                      l.Dwell = 0.5;
                  })})},
        TGoodFile{"ColourByName", OneLineFile(TwoVertices + R"(, "colour": "Navy")"),
                  PlainFile({With([](TFileLine& l) { l.Colour = 0x000080; })})},
        // Codes given later in the file are taken into account too; case counts.
        TGoodFile{"CodesByDefaultLetters",
                  FileOfLines(R"({"name": "L1", "vertices": [[10, 10], [90, 70]]},
                           {"name": "L1", "vertices": [[10, 10], [90, 70]], "code": "A"},
                           {"name": "L1", "vertices": [[10, 10], [90, 70]]},
                           {"name": "L1", "vertices": [[10, 10], [90, 70]], "code": "C"},
                           {"name": "L1", "vertices": [[10, 10], [90, 70]], "code": "b"},
                           {"name": "L1", "vertices": [[10, 10], [90, 70]]})"),
                  PlainFile({With([](TFileLine& l) { l.Code = "B"; }), DefaultLine(),
                             With([](TFileLine& l) { l.Code = "D"; }), With([](TFileLine& l) { l.Code = "C"; }),
                             With([](TFileLine& l) { l.Code = "b"; }), With([](TFileLine& l) { l.Code = "E"; })})},
        // Kept, as compact JSON, for a save to write back.
        TGoodFile{"UnknownFieldsKept",
                  R"({"mivel": 1, "name": "Test", "size": [100, 80], "author": {"name": "X"}, "lines": [
                      {"name": "L1", "vertices": [[10, 10], [90, 70]], "platforms": 3,
                       "stations": [{"vertex": 1, "name": "S", "step-free": true}]}]})",
                  [] {
                      // Built in a function called on the spot, because the file's own extra
                      // fields have to be set after PlainFile has made it. Unknown fields are kept
                      // at the level they were found at: station, line or file.
                      TLineFile file = PlainFile({With([](TFileLine& l) {
                          l.Stations = {{1, "S", {{"step-free", "true"}}}};
                          l.Extra = {{"platforms", "3"}};
                      })});
                      // The value is JSON text, not a parsed object, and the space after the colon
                      // in the source is gone.
                      file.Extra = {{"author", R"({"name":"X"})"}};
                      return file;
                  }()},
        TGoodFile{"EveryBoundIncluded",
                  FileOfLines(R"({"name": "L1", "vertices": [[0, 0], [100, 80]],
                            "trains": 1, "headway": 0.01, "speed": 1e-9, "dwell": 0},
                           {"name": "L1", "vertices": [[100, 0], [0, 80]],
                            "trains": 99, "headway": 3600, "speed": 10000, "dwell": 3600})"),
                  PlainFile({With([](TFileLine& l) {
                                 // Points on the map's very edge count as inside it: x may be 100
                                 // on a map 100 wide.
                                 l.Vertices = {{0, 0}, {100, 80}};
                                 l.Trains = 1;
                                 l.Headway = 0.01;
                                 // Speed must be above zero, so a tiny positive number takes the
                                 // place of a lower bound. Dwell is 0 in the text and not set
                                 // here, so 0 has to be its default too.
                                 l.Speed = 1e-9;
                             }),
                             With([](TFileLine& l) {
                                 // No code is given for either line, so the second gets B after
                                 // the first's A.
                                 l.Code = "B";
                                 l.Vertices = {{100, 0}, {0, 80}};
                                 l.Trains = 99;
                                 l.Headway = 3600;
                                 l.Speed = 10000;
                                 l.Dwell = 3600;
                             })})},
        // Two lines, one with trips and one with a headway.
        TGoodFile{"Timetable",
                  R"({"mivel": 2, "name": "Test", "size": [100, 80], "clock": "23:59:30", "day": "2027-01-04",
                      "lines": [
                        {"name": "L1", "code": "S1", "vertices": [[10, 10], [50, 40], [90, 70]],
                         "stations": [{"vertex": 0, "name": "A"}, {"vertex": 2, "name": "C"}, {"vertex": 1, "name": "B"}],
                         "trips": [{"name": "101", "stops": [[0, "23:59:00", "24:00:00"], [2, "24:01:00", "24:01:00"],
                                                             [1, "24:02:00", "24:02:30"]]},
                                   {"stops": [[1, "8:00:00", "8:00:00"], [0, "8:01:00", "8:01:00"]]}]},
                        {"name": "L1", "vertices": [[10, 10], [90, 70]], "trains": 3, "headway": 20}]})",
                  [] {
                      TLineFile file = PlainFile({With([](TFileLine& l) {
                                                      l.Code = "S1";
                                                      l.Vertices = {{10, 10}, {50, 40}, {90, 70}};
                                                      l.Stations = {{0, "A"}, {2, "C"}, {1, "B"}};
                                                      // Times are seconds from midnight and run on past
                                                      // 24:00 instead of starting again: 23:59:00 is 23 x
                                                      // 3600 + 59 x 60 = 86340, and 24:02:30 is 86550.
                                                      // Stops keep the order they were written in, and the
                                                      // second trip has no name, so its name stays at the
                                                      // default.
                                                      l.Trips = {{{{0, 86340, 86400}, {2, 86460, 86460},
                                                                   {1, 86520, 86550}}, "101"},
                                                                 {{{1, 28800, 28800}, {0, 28860, 28860}}}};
                                                  }),
                                                  With([](TFileLine& l) {
                                                      // The code stays A, as the first line took S1 and
                                                      // left the letter free.
                                                      l.Trains = 3;
                                                      l.Headway = 20;
                                                  })});
                      file.Version = 2;
                      // 23:59:30 is 86370 seconds from midnight, counted as the stops are.
                      file.Clock = 86370;
                      file.Day = TServiceDay{2027, 1, 4};
                      return file;
                  }()},
        // In version 1 the fields of version 2 are fields Mivel does not know.
        TGoodFile{"TimetableFieldsInVersion1",
                  R"({"mivel": 1, "name": "Test", "size": [100, 80], "clock": "8:00:00", "lines": [
                      {"name": "L1", "vertices": [[10, 10], [90, 70]], "trips": [], "trains": 3}]})",
                  [] {
                      // The trips are an unknown field here, so the number of trains is read as
                      // for a line without a timetable.
                      TLineFile file = PlainFile({With([](TFileLine& l) {
                          l.Trains = 3;
                          l.Extra = {{"trips", "[]"}};
                      })});
                      // The quotes belong to the kept value: it is the JSON text of a string, not
                      // the string itself.
                      file.Extra = {{"clock", R"("8:00:00")"}};
                      return file;
                  }()},
        TGoodFile{"WholeNumbersWrittenWithAFraction",
                  R"({"mivel": 1.0, "name": "Test", "size": [100.0, 8e1], "lines": [{"name": "L1",
                      "vertices": [[10, 10], [90, 70]], "trains": 12.0, "stations": [{"vertex": 1.0, "name": "S"}]}]})",
                  PlainFile({With([](TFileLine& l) {
                      // What counts is the value, not how it is written: 12.0 is 12 and 8e1 is 80,
                      // so both pass as whole numbers.
                      l.Trains = 12;
                      l.Stations = {{1, "S"}};
                  })})}),
    [](const testing::TestParamInfo<TGoodFile>& info) { return std::string(info.param.Name); });

// Format is what the picture is saved as, and Suffix only ends its file name.
struct TPictureFormat {
    const char* Format;
    const char* Suffix;
    int Tolerance;  // per channel: JPEG is lossy
};

void PrintTo(const TPictureFormat& format, std::ostream* out)
{
    *out << format.Format;
}

class MapPicture : public testing::TestWithParam<TPictureFormat> {};

// The model must take its width and height from the picture. The line ends at (40, 30), the
// picture's far corner, so a smaller size would put that vertex off the map.
TEST_P(MapPicture, SetsTheMapAndItsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("map.") + GetParam().Suffix;
    const std::string picture = WriteTestPicture(dir.path(), name, {40, 30}, GetParam().Format);
    ASSERT_NE(picture, "");
    const TLineFileLoad load = ReadLineFile(WriteTestFile(
        dir.path(), "t.mivel.json",
        QByteArray::fromStdString(OneLineFile(R"("vertices": [[0, 0], [40, 30]])", R"("map": ")" + name.toStdString() + "\""))));
    ASSERT_TRUE(load.File);
    // The file gives the bare name, and the model must hold the picture's full path.
    EXPECT_EQ(load.File->MapPath, picture);
    EXPECT_EQ(load.File->MapWidth, 40);
    EXPECT_EQ(load.File->MapHeight, 30);
    // Whatever the picture's own format, the map comes back in this one, so later code has a
    // single pixel layout to deal with.
    EXPECT_EQ(load.Map.format(), QImage::Format_RGB32);
    // Must hold before a pixel is read, since (20, 15) has to lie inside the image.
    ASSERT_EQ(load.Map.size(), QSize(40, 30));
    const QRgb pixel = load.Map.pixel(20, 15);
    // The test picture is 40, 120, 200 in red, green and blue. The lossless formats must give
    // exactly that, while JPEG may be off by up to 8 in each channel.
    EXPECT_LE(std::abs(qRed(pixel) - 40), GetParam().Tolerance);
    EXPECT_LE(std::abs(qGreen(pixel) - 120), GetParam().Tolerance);
    EXPECT_LE(std::abs(qBlue(pixel) - 200), GetParam().Tolerance);
}

INSTANTIATE_TEST_SUITE_P(ReadLineFile, MapPicture,
                         testing::Values(TPictureFormat{"PNG", "png", 0}, TPictureFormat{"JPEG", "jpg", 8},
                                         TPictureFormat{"BMP", "bmp", 0}),
                         [](const testing::TestParamInfo<TPictureFormat>& info) {
                             return std::string(info.param.Format);
                         });

TEST(ReadLineFile, FindsTheMapFromTheLineFilesFolderOrAtAnAbsolutePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The picture and the line file are in sibling folders, so "../maps/m.png" leads to the
    // picture only when it is taken from the line file's folder, not from the folder the tests run
    // in.
    ASSERT_TRUE(QDir(dir.path()).mkpath("lines") && QDir(dir.path()).mkpath("maps"));
    const std::string picture = WriteTestPicture(dir.path() + "/maps", "m.png", {100, 80}, "PNG");
    for (const std::string& map : {std::string("../maps/m.png"), picture}) {
        SCOPED_TRACE(map);
        const TLineFileLoad load = ReadLineFile(WriteTestFile(
            dir.path() + "/lines", "t.mivel.json",
            QByteArray::fromStdString(OneLineFile(TwoVertices, R"("map": ")" + map + "\""))));
        ASSERT_TRUE(load.File);
        // The path may still have ".." in it when it was given as a relative one; the canonical
        // form takes that out so that both spellings compare equal.
        EXPECT_EQ(QFileInfo(QString::fromStdString(load.File->MapPath)).canonicalFilePath().toStdString(), picture);
    }
}

TEST(ReadLineFile, LaysATransparentPictureOverWhite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(100, 80, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // qRgb gives full alpha, so this one pixel is opaque in a picture otherwise fully transparent.
    picture.setPixel(5, 5, qRgb(0, 0, 255));
    ASSERT_TRUE(picture.save(dir.path() + "/m.png"));
    const TLineFileLoad load = ReadLineFile(WriteTestFile(
        dir.path(), "t.mivel.json", QByteArray::fromStdString(OneLineFile(TwoVertices, R"("map": "m.png")"))));
    ASSERT_TRUE(load.File);
    EXPECT_EQ(load.Map.format(), QImage::Format_RGB32);
    // Transparent pixels hold black under their zero alpha, so just dropping the alpha would turn
    // the map black here.
    EXPECT_EQ(load.Map.pixel(50, 50), qRgb(255, 255, 255));
    EXPECT_EQ(load.Map.pixel(5, 5), qRgb(0, 0, 255));
}

// The examples shipped and the one in the documentation, each over a plain
// picture of the size their maps are made at.
TEST(ReadLineFile, ReadsTheExamples)
{
    // The build has to define MIVEL_SOURCE_DIR as a string literal naming the top of the source
    // tree.
    const QString source = QStringLiteral(MIVEL_SOURCE_DIR);
    QFile document(source + "/docs/line-files.md");
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QByteArray markdown = document.readAll();
    // The 8 steps over the opening fence, three backquotes, "json" and the line break. Only the
    // first such block is taken, so the example has to stay the first JSON block in the document.
    const qsizetype start = markdown.indexOf("```json\n") + 8;
    const QByteArray documented = markdown.mid(start, markdown.indexOf("```", start) - start);
    std::vector<std::pair<QString, QByteArray>> examples{{"t1.mivel.json", documented}};
    for (const char* name : {"long-line.mivel.json", "loop.mivel.json", "crossing.mivel.json"}) {
        QFile file(source + "/examples/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        examples.emplace_back(name, file.readAll());
    }
    for (const auto& [name, text] : examples) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString map = QJsonDocument::fromJson(text).object().value("map").toString();
        // The vertices of each example must fit in 900 x 650, or the reader would report them as
        // outside the map.
        ASSERT_NE(WriteTestPicture(dir.path(), map, {900, 650}, "PNG"), "");
        const TLineFileLoad load = ReadLineFile(WriteTestFile(dir.path(), name, text));
        EXPECT_TRUE(load.Problems.empty());
        EXPECT_TRUE(load.File);
    }
}

TEST(ReadLineFile, ReportsEveryProblemAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The faults are spread over the file, two lines and an entry that is no line at all, so a
    // reader that stopped at the first fault, or at the first bad line, would fail.
    const TLineFileLoad load = ReadLineFile(WriteTestFile(dir.path(), "t.mivel.json", R"({
        "mivel": 1, "size": [100, 80],
        "lines": [
            {"name": "A", "vertices": [[10, 10], [10, 10], [200, 70]], "trains": 0, "colour": "blurple"},
            {"name": "B", "vertices": [[10, 10], [90, 70]], "stations": [{"vertex": 5}], "speed": "fast"},
            "C"
        ]})"));
    // One problem is enough to withhold both the model and the map; no half-read file is handed
    // out.
    EXPECT_FALSE(load.File);
    EXPECT_TRUE(load.Map.isNull());
    std::vector<std::pair<TLineFileProblemKind, std::string>> found;
    for (const TLineFileProblem& problem : load.Problems)
        found.emplace_back(problem.Kind, problem.Field);
    using enum TLineFileProblemKind;
    // The order counts, as the vectors are compared element by element. File fields come first,
    // then each line in turn. In a line, vertex 2 off the map comes before the repeated vertex 1,
    // so bounds are reported ahead of repeats. The string "C" gives one problem for the whole
    // entry and none for the fields it lacks.
    const std::vector<std::pair<TLineFileProblemKind, std::string>> expected{
        {Missing, "name"},
        {UnknownColour, "lines[0].colour"},
        {OutsideMap, "lines[0].vertices[2]"},
        {RepeatedVertex, "lines[0].vertices[1]"},
        {OutOfWholeRange, "lines[0].trains"},
        {Missing, "lines[1].stations[0].name"},
        {NoSuchVertex, "lines[1].stations[0].vertex"},
        {WrongType, "lines[1].speed"},
        {WrongType, "lines[2]"},
    };
    EXPECT_EQ(found, expected);
}

}  // namespace

}  // namespace Mivel
