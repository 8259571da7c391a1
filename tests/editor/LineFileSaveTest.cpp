// A saved line file reads back as the very model saved, runs the same tick
// for tick and draws the same map; fields Mivel does not know come back too.

#include "display/LineMap.h"
#include "linefile/LineFileReader.h"
#include "linefile/LineFileWriter.h"
#include "sim/LineFileSimulation.h"
#include "tests/support/LineFileFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Mivel {

namespace {

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves the file read from `path` beside its picture, and reads it back.
struct TRoundTrip {
    TLineFileLoad Before;
    TLineFileLoad After;
    QString SavedPath;
};

TRoundTrip SaveBesideAndRead(const std::string& path, const QString& savedName)
{
    TRoundTrip trip;
    trip.Before = ReadLineFile(path);
    if (!trip.Before.File)
        return trip;
    trip.SavedPath = QFileInfo(QString::fromStdString(path)).absolutePath() + "/" + savedName;
    const QString error = SaveLineFile(*trip.Before.File, trip.SavedPath);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    trip.After = ReadLineFile(trip.SavedPath.toStdString());
    return trip;
}

void ExpectSameRun(const TLineFile& before, const TLineFile& after, int ticks)
{
    TLineFileSimulation a = StartLineFileSimulation(before);
    TLineFileSimulation b = StartLineFileSimulation(after);
    for (int tick = 1; tick <= ticks; ++tick) {
        AdvanceLineFileTick(a);
        AdvanceLineFileTick(b);
        for (std::size_t line = 0; line < a.Lines.size(); ++line)
            for (std::size_t train = 0; train < a.Lines[line].Trains.size(); ++train) {
                const TLineTrain& x = a.Lines[line].Trains[train];
                const TLineTrain& y = b.Lines[line].Trains[train];
                ASSERT_TRUE(x.S == y.S && x.Dir == y.Dir && x.DwellLeft == y.DwellLeft && x.Running == y.Running)
                    << "tick " << tick << ", line " << line << ", train " << train + 1;
            }
    }
}

class SavedExample : public testing::TestWithParam<const char*> {};

TEST_P(SavedExample, ReadsBackTheSameModelRunAndDrawing)
{
    QTemporaryDir dir;
    const std::string example = std::string(MIVEL_EXAMPLES_DIR) + "/" + GetParam() + ".mivel.json";
    // Copied with its picture into a folder of the test's own.
    const TLineFileLoad original = ReadLineFile(example);
    ASSERT_TRUE(original.File);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(original.File->MapPath),
                            dir.filePath(QFileInfo(QString::fromStdString(original.File->MapPath)).fileName())));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(example), dir.filePath("example.mivel.json")));

    const TRoundTrip trip = SaveBesideAndRead(dir.filePath("example.mivel.json").toStdString(), "saved.mivel.json");
    ASSERT_TRUE(trip.After.File) << (trip.After.Problems.empty() ? "" : trip.After.Problems.front().Field);
    EXPECT_EQ(*trip.After.File, *trip.Before.File);
    // Qt draws a text the first time from its outline, then from its cache
    // of glyphs, a shade apart at its edges.
    DrawLinesOnMap(trip.Before.Map, *trip.Before.File);
    EXPECT_TRUE(DrawLinesOnMap(trip.After.Map, *trip.After.File) == DrawLinesOnMap(trip.Before.Map, *trip.Before.File));
    ExpectSameRun(*trip.Before.File, *trip.After.File, 3000);
    // The picture lies beside the file: it is named from there.
    const QJsonObject saved = QJsonDocument::fromJson(ReadFileBytes(trip.SavedPath)).object();
    EXPECT_EQ(saved.value("map").toString(), QFileInfo(QString::fromStdString(original.File->MapPath)).fileName());
}

INSTANTIATE_TEST_SUITE_P(LineFileSave, SavedExample, testing::Values("long-line", "loop", "crossing"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST(LineFileSave, KeepsTheFieldsMivelDoesNotKnowAfterTheKnownOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("maps"));
    WriteTestPicture(dir.path(), "maps/plan.png", QSize(120, 90), "PNG");
    const std::string path = WriteTestFile(dir.path(), "unknown.mivel.json", R"({
        "mivel": 1, "name": "Unknown", "map": "maps/plan.png", "author": {"name": "Ada", "tags": ["a", 2, null]},
        "zz": [], "lines": [{"name": "L", "vertices": [[1, 2], [100.25, 80]], "comment": "keep me",
            "stations": [{"vertex": 1, "name": "S", "platforms": 2, "x": {}}], "future": {"speed": 1e300}}],
        "aa": true})");
    const TRoundTrip trip = SaveBesideAndRead(path, "saved.mivel.json");
    ASSERT_TRUE(trip.After.File);
    EXPECT_EQ(*trip.After.File, *trip.Before.File);
    ASSERT_EQ(trip.After.File->Extra.size(), 3u);
    EXPECT_EQ(trip.After.File->Extra[1].Json, R"({"name":"Ada","tags":["a",2,null]})");
    EXPECT_EQ(trip.After.File->Lines[0].Extra.size(), 2u);
    EXPECT_EQ(trip.After.File->Lines[0].Stations[0].Extra.size(), 2u);

    // The unknown fields follow the known ones of their object, and the
    // picture below the file is named from the file's folder.
    const QByteArray text = ReadFileBytes(trip.SavedPath);
    EXPECT_LT(text.indexOf("\"lines\""), text.indexOf("\"aa\""));
    EXPECT_LT(text.indexOf("\"draw\""), text.indexOf("\"comment\""));
    EXPECT_TRUE(text.contains("{\"vertex\": 1, \"name\": \"S\", \"platforms\": 2, \"x\": {}}")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"map\": \"maps/plan.png\""));
    EXPECT_TRUE(text.contains("\n  \"author\": {\n    \"name\": \"Ada\",\n    \"tags\": [\n      \"a\",")) << text.toStdString();
    // Saved again, the text is the same to the byte.
    EXPECT_EQ(LineFileText(*trip.After.File, trip.SavedPath), text);
}

}  // namespace

}  // namespace Mivel
