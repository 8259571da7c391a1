// Line files written and read back by the reader the programs use.

#include "linefile/LineFileReader.h"
#include "gtfs/FeedImport.h"
#include "gtfs/FolderFeed.h"
#include "linefile/LineFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// Writes line files and checks that the reader gets back what was written, and that the text
// itself is stable. Round trips go through SavedAndRead, which saves, reads and expects no
// problems, and then ExpectSameFile, which compares the picture's path apart from the rest because
// its spelling may change on the way. Tests of field order, number format and picture paths look
// at LineFileText's bytes directly, as reading back would hide such differences. Files are saved
// in temporary folders.
QString Absolute(const std::string& path)
{
    // Works on the text of the path, so the picture need not exist; cleanPath takes out any ".."
    // parts.
    return QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
}

// Saves `file` at `path` and reads it back, whole.
TLineFile SavedAndRead(const TLineFile& file, const QString& path)
{
    // An empty string means the save succeeded; otherwise it holds the reason.
    const QString error = SaveLineFile(file, path);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const TLineFileLoad load = ReadLineFile(path.toStdString());
    EXPECT_TRUE(load.Problems.empty()) << (load.Problems.empty() ? "" : load.Problems.front().Field);
    // If nothing could be read, an empty file is returned, so the caller's comparison fails
    // instead of dereferencing an empty optional.
    return load.File.value_or(TLineFile());
}

// Takes both by value, since it clears their picture paths before comparing.
void ExpectSameFile(TLineFile written, TLineFile read)
{
    // The reader resolves the picture's path from the file's folder.
    if (!written.MapPath.empty()) {
        EXPECT_EQ(Absolute(read.MapPath), Absolute(written.MapPath));
    }
    // With both paths emptied, the == below covers the remaining fields.
    written.MapPath = read.MapPath = {};
    EXPECT_EQ(read, written);
}

TEST(LineFileWriter, EveryExampleReadsBackTheSame)
{
    for (const char* example : {"long-line", "loop", "crossing"}) {
        // Names the example in any failure below, including those inside the helpers.
        SCOPED_TRACE(example);
        const TLineFileLoad load = ReadLineFile(std::string(MIVEL_EXAMPLES_DIR) + "/" + example + ".mivel.json");
        ASSERT_TRUE(load.File);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.mivel.json"));
        const TLineFile read = SavedAndRead(*load.File, path);
        ExpectSameFile(*load.File, read);
        // Written again, the text is the same to the byte.
        EXPECT_EQ(LineFileText(read, path), LineFileText(*load.File, path));
    }
}

TEST(LineFileWriter, AnImportedFeedReadsBackTheSame)
{
    TFolderFeed feed(MIVEL_SOURCE_DIR "/examples/valmorin-feed");
    // Calls the import directly with default options, without the tool's process, so real data
    // with trips goes through the writer.
    const TFeedImport import = ImportFeed(feed, {});
    ASSERT_TRUE(import.File);
    QTemporaryDir dir;
    const TLineFile read = SavedAndRead(*import.File, dir.filePath(QStringLiteral("town.mivel.json")));
    ExpectSameFile(*import.File, read);
}

// Sets just a name, a code and two vertices that fit the 100 by 80 size used with it. The rest
// keeps TFileLine's defaults, which WritesEveryFieldInTheDocumentedOrder expects to see: 19
// trains, headway 0.9, speed 100.
TFileLine PlainLine()
{
    TFileLine line;
    line.Name = "L";
    line.Code = "L";
    line.Vertices = {{10, 10}, {90, 70}};
    return line;
}

TEST(LineFileWriter, NumbersAndTextsReadBackExactly)
{
    // The name holds characters JSON must escape (quote, backslash, newline, tab and a control
    // character) and one outside ASCII.
    TLineFile file{"Réseau \"test\" \\ \n\t\x01 – ok", "", 100, 80, {PlainLine()}};
    TFileLine& line = file.Lines.front();
    // Values that come back changed if too few digits are written: nextafter(50.0, 0.0) is the
    // double just below 50 and would read back as 50.
    line.Vertices = {{0.1, 1.0 / 3}, {1e-7, 79.99999999999999}, {100, 2.0 / 3 * 100}, {std::nextafter(50.0, 0.0), 0}};
    // Stations name vertices by index; 0 and 3 are the first and last of the four.
    line.Stations = {{0, "Gare \"Nord\""}, {3, "Quai\\Sud"}};
    // The sum is 0.30000000000000004, not the double nearest 0.3, so rounding to 0.3 would show.
    line.Headway = 0.1 + 0.2;
    line.Speed = 1e-300;
    line.Dwell = std::nextafter(3600.0, 0.0);
    line.Trains = 99;
    // Each byte has a leading zero, so a colour written without padding would lose digits.
    line.Colour = 0x0a0b0c;
    line.Loop = true;
    line.Draw = false;
    QTemporaryDir dir;
    ExpectSameFile(file, SavedAndRead(file, dir.filePath(QStringLiteral("n.mivel.json"))));
}

// A timetable beside a headway line, with every field of version 2 and a
// field the reader does not know on a trip.
constexpr const char* TimetableText = R"({"mivel": 2, "name": "S1", "size": [640, 480],
  "clock": "7:59:00", "day": "2028-02-29",
  "lines": [
    {"name": "S1", "code": "S1", "vertices": [[40, 440], [40, 240], [320, 240], [600, 40]],
     "stations": [{"vertex": 0, "name": "Gare"}, {"vertex": 2, "name": "Halles"}, {"vertex": 3, "name": "Parc"}],
     "trips": [
       {"name": "101 \"Parc\"", "stops": [[0, "8:00:00", "8:00:30"], [1, "8:02:10", "8:02:40"], [2, "25:04:30", "47:59:59"]],
        "platform": 2},
       {"stops": [[2, "8:03:00", "8:03:20"], [0, "8:07:10", "8:07:10"]]}]},
    {"name": "Shuttle", "code": "N", "vertices": [[100, 100], [300, 100], [300, 200], [100, 200]], "loop": true,
     "stations": [{"vertex": 0, "name": "Nord"}, {"vertex": 2, "name": "Sud"}],
     "trips": [{"dir": -1, "stops": [[1, "0:00:00", "0:00:00"], [0, "0:01:00", "0:01:00"]]}]},
    {"name": "Bus", "vertices": [[10, 10], [90, 70]], "trains": 3, "headway": 20}]})";

TEST(LineFileWriter, ATimetableReadsBackTheSameAndSavesTheSameBytes)
{
    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("s1.mivel.json")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(TimetableText);
    // Closed before reading, so that the buffered text is on disk.
    source.close();
    const TLineFileLoad load = ReadLineFile(source.fileName().toStdString());
    ASSERT_TRUE(load.File) << (load.Problems.empty() ? "" : load.Problems.front().Field);
    // The trip's unknown "platform" is kept in Extra, so that saving does not drop it.
    ASSERT_EQ(load.File->Lines[0].Trips[0].Extra.size(), 1u);
    const QString path = dir.filePath(QStringLiteral("saved.mivel.json"));
    const TLineFile read = SavedAndRead(*load.File, path);
    ExpectSameFile(*load.File, read);
    const QByteArray text = LineFileText(read, path);
    EXPECT_EQ(text, LineFileText(*load.File, path));
    // The times as the format writes them, and no headway fields beside trips.
    EXPECT_TRUE(text.contains("\"mivel\": 2,"));
    // Times are written with two-digit hours: the source's 7:59:00 becomes 07:59:00.
    EXPECT_TRUE(text.contains("\"clock\": \"07:59:00\",\n  \"day\": \"2028-02-29\","));
    // Hours run past 24 for a trip after midnight, and are not wrapped. The unknown field follows
    // the known ones.
    EXPECT_TRUE(text.contains(R"([2, "25:04:30", "47:59:59"]], "platform": 2})"));
    EXPECT_TRUE(text.contains(R"({"dir": -1, "stops": [[1, "00:00:00", "00:00:00"])"));
    // Of the three lines, just the bus has no trips, so "trains" appears once.
    EXPECT_EQ(text.count("\"trains\""), 1);
}

// Read and saved, a file writes its numbers as it always did, a zero with
// a sign among them.
TEST(LineFileWriter, ANegativeZeroSavesAsAZero)
{
    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("z.mivel.json")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(R"({"mivel": 1, "name": "Z", "size": [100, 80], "lines": [{"name": "L", "vertices": [[-0.0, 10], [90, 70]]}]})");
    source.close();
    const TLineFileLoad load = ReadLineFile(source.fileName().toStdString());
    ASSERT_TRUE(load.File);
    // Checked in the text, because -0.0 == 0.0 and comparing values would not notice a written
    // "-0".
    EXPECT_TRUE(LineFileText(*load.File, source.fileName()).contains("[0, 10]"));
}

TEST(LineFileWriter, WritesEveryFieldInTheDocumentedOrder)
{
    // The path serves to name a picture and nothing is saved there. The empty picture path leaves
    // "map" out of the keys below.
    const QByteArray text = LineFileText({"T", "", 100, 80, {PlainLine()}}, QStringLiteral("/tmp/t.mivel.json"));
    QStringList keys;
    // Matches a quoted word followed by a colon, so values such as "T" are not taken for keys.
    const QRegularExpression key(QStringLiteral("\"(\\w+)\":"));
    for (auto match = key.globalMatch(QString::fromUtf8(text)); match.hasNext();)
        keys.append(match.next().captured(1));
    EXPECT_EQ(keys, QStringList({"mivel", "name", "size", "lines", "name", "code", "colour", "vertices", "loop",
                                 "stations", "trains", "headway", "speed", "dwell", "draw"}));
    EXPECT_TRUE(text.contains("\n      \"trains\": 19,\n      \"headway\": 0.9,\n      \"speed\": 100,\n"));
    EXPECT_TRUE(text.contains("\"colour\": \"#ff0000\""));
}

TEST(LineFileWriter, NamesThePictureFromTheFilesFolderWhereItCan)
{
    // Each picture is named from /data/town. One below it gets a relative path, one elsewhere
    // stays absolute. /data/townhall begins with the same letters but is another folder, so
    // comparing bare prefixes would fail here.
    const struct {
        const char* Map;
        const char* Written;
    } cases[] = {
        {"/data/town/map.png", "map.png"},
        {"/data/town/maps/a/map.png", "maps/a/map.png"},
        {"/data/town/../town/map.png", "map.png"},
        {"/data/other/map.png", "/data/other/map.png"},
        {"/data/townhall/map.png", "/data/townhall/map.png"},
    };
    for (const auto& map : cases) {
        const QByteArray text =
            LineFileText({"T", map.Map, 100, 80, {PlainLine()}}, QStringLiteral("/data/town/t.mivel.json"));
        EXPECT_EQ(QJsonDocument::fromJson(text).object().value(QStringLiteral("map")).toString().toStdString(),
                  map.Written)
            << map.Map;
    }
}

TEST(LineFileWriter, AFailedSaveSaysWhyAndLeavesNoFile)
{
    QTemporaryDir dir;
    // The folder "missing" is never made, so the save has nowhere to write.
    const QString path = dir.filePath(QStringLiteral("missing/t.mivel.json"));
    EXPECT_FALSE(SaveLineFile({"T", "", 100, 80, {PlainLine()}}, path).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    // A save over an old file replaces it whole, and leaves nothing else.
    const QString old = dir.filePath(QStringLiteral("t.mivel.json"));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    EXPECT_TRUE(SaveLineFile({"T", "", 100, 80, {PlainLine()}}, old).isEmpty());
    // Reading the file as a line file shows that the old bytes are gone.
    EXPECT_TRUE(ReadLineFile(old.toStdString()).File);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("t.mivel.json")});
}

}  // namespace

}  // namespace Mivel
