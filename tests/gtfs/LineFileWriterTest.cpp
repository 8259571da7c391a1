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

// Checks that what the writer saves is what the reader gives back, and that the text has its
// expected form. SavedAndRead writes a file and loads it again, and ExpectSameFile compares the
// two, treating the picture's path separately. Other tests look at the text from LineFileText
// directly, for the order of keys and the way the picture is named. PlainLine supplies the
// smallest line the tests start from.
QString Absolute(const std::string& path)
{
    return QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
}

// Saves `file` at `path` and reads it back, whole.
TLineFile SavedAndRead(const TLineFile& file, const QString& path)
{
    // An empty string means success; otherwise it is the reason for the failure.
    const QString error = SaveLineFile(file, path);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const TLineFileLoad load = ReadLineFile(path.toStdString());
    EXPECT_TRUE(load.Problems.empty()) << (load.Problems.empty() ? "" : load.Problems.front().Field);
    // If nothing could be read, an empty file takes its place, so the comparison that follows
    // fails without touching a missing value.
    return load.File.value_or(TLineFile());
}

void ExpectSameFile(TLineFile written, TLineFile read)
{
    // The reader resolves the picture's path from the file's folder.
    if (!written.MapPath.empty()) {
        // The two paths may be spelled differently and still mean the same place, so both are made
        // absolute and tidied before they are compared.
        EXPECT_EQ(Absolute(read.MapPath), Absolute(written.MapPath));
    }
    // Both parameters are copies, so the paths can be blanked here to let one comparison cover all
    // the other fields.
    written.MapPath = read.MapPath = {};
    EXPECT_EQ(read, written);
}

TEST(LineFileWriter, EveryExampleReadsBackTheSame)
{
    for (const char* example : {"long-line", "loop", "crossing"}) {
        SCOPED_TRACE(example);
        const TLineFileLoad load = ReadLineFile(std::string(MIVEL_EXAMPLES_DIR) + "/" + example + ".mivel.json");
        ASSERT_TRUE(load.File);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.mivel.json"));
        const TLineFile read = SavedAndRead(*load.File, path);
        // The same path is passed twice, because the text depends on it through the name of the
        // picture.
        ExpectSameFile(*load.File, read);
        // Written again, the text is the same to the byte.
        EXPECT_EQ(LineFileText(read, path), LineFileText(*load.File, path));
    }
}

TEST(LineFileWriter, AnImportedFeedReadsBackTheSame)
{
    TFolderFeed feed(MIVEL_SOURCE_DIR "/examples/valmorin-feed");
    const TFeedImport import = ImportFeed(feed, {});
    ASSERT_TRUE(import.File);
    QTemporaryDir dir;
    const TLineFile read = SavedAndRead(*import.File, dir.filePath(QStringLiteral("town.mivel.json")));
    ExpectSameFile(*import.File, read);
}

TFileLine PlainLine()
{
    TFileLine line;
    line.Name = "L";
    line.Code = "L";
    // Both points lie inside the 100 by 80 picture used with this line. Fields not set here keep
    // the defaults of TFileLine.
    line.Vertices = {{10, 10}, {90, 70}};
    return line;
}

TEST(LineFileWriter, NumbersAndTextsReadBackExactly)
{
    // Quotes, a backslash, a newline, a tab and a control character must all be escaped in JSON,
    // while the accented letter and the dash test UTF-8.
    TLineFile file{"Réseau \"test\" \\ \n\t\x01 – ok", "", 100, 80, {PlainLine()}};
    TFileLine& line = file.Lines.front();
    // Values that a writer rounding to few digits would change: 79.99999999999999 would become 80,
    // and the neighbour of 50 would become 50.
    line.Vertices = {{0.1, 1.0 / 3}, {1e-7, 79.99999999999999}, {100, 2.0 / 3 * 100}, {std::nextafter(50.0, 0.0), 0}};
    line.Stations = {{0, "Gare \"Nord\""}, {3, "Quai\\Sud"}};
    // In binary this is 0.30000000000000004, not 0.3, so it takes 17 digits to come back the same.
    line.Headway = 0.1 + 0.2;
    line.Speed = 1e-300;
    line.Dwell = std::nextafter(3600.0, 0.0);
    line.Trains = 99;
    // The leading zero must survive as "#0a0b0c".
    line.Colour = 0x0a0b0c;
    line.Loop = true;
    line.Draw = false;
    QTemporaryDir dir;
    ExpectSameFile(file, SavedAndRead(file, dir.filePath(QStringLiteral("n.mivel.json"))));
}

TEST(LineFileWriter, WritesEveryFieldInTheDocumentedOrder)
{
    const QByteArray text = LineFileText({"T", "", 100, 80, {PlainLine()}}, QStringLiteral("/tmp/t.mivel.json"));
    QStringList keys;
    // Picks out each quoted word followed by a colon, so values are skipped. The second "name"
    // belongs to the line. There is no "map" because the file's picture path is empty.
    const QRegularExpression key(QStringLiteral("\"(\\w+)\":"));
    for (auto match = key.globalMatch(QString::fromUtf8(text)); match.hasNext();)
        keys.append(match.next().captured(1));
    EXPECT_EQ(keys, QStringList({"mivel", "name", "size", "lines", "name", "code", "colour", "vertices", "loop",
                                 "stations", "trains", "headway", "speed", "dwell", "draw"}));
    // These numbers are the defaults of TFileLine, as PlainLine sets none of them; new defaults
    // need new text here.
    EXPECT_TRUE(text.contains("\n      \"trains\": 19,\n      \"headway\": 0.9,\n      \"speed\": 100,\n"));
    EXPECT_TRUE(text.contains("\"colour\": \"#ff0000\""));
}

TEST(LineFileWriter, NamesThePictureFromTheFilesFolderWhereItCan)
{
    // A picture in the file's folder or below it is named relative to that folder; others keep
    // their full path. "townhall" begins with the same letters as "town" but is another folder, so
    // comparing the start of the strings is not enough. The path with ".." leads back into the
    // folder and is shortened.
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
    // The folder "missing" does not exist, and saving must not create it.
    const QString path = dir.filePath(QStringLiteral("missing/t.mivel.json"));
    EXPECT_FALSE(SaveLineFile({"T", "", 100, 80, {PlainLine()}}, path).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    // A save over an old file replaces it whole, and leaves nothing else.
    const QString old = dir.filePath(QStringLiteral("t.mivel.json"));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    // Closed before the save, so that the old content is on disk and no handle is open on the file
    // being replaced.
    file.close();
    EXPECT_TRUE(SaveLineFile({"T", "", 100, 80, {PlainLine()}}, old).isEmpty());
    EXPECT_TRUE(ReadLineFile(old.toStdString()).File);
    // A single name in the list shows that no helper file stays beside the saved one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("t.mivel.json")});
}

}  // namespace

}  // namespace Mivel
