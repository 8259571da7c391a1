// mivel-import-gtfs --osm as a user runs it: the map drawn from the
// extract, what the extract lacks told, a damaged one refused.

#include "linefile/LineFileReader.h"
#include "tests/gtfs/TestFeed.h"
#include "tests/osm/TestExtract.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace Mivel {

namespace {

struct TToolRun {
    // Stays apart from the exit codes the tests expect, 0 and 2; a crash is reported as -1 as
    // well.
    int Status = -1;
    QString Err;
};

TToolRun RunTool(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Static, so the runs of this test program share one directory, removed when the program ends.
    // The rest of the environment is passed on unchanged.
    static const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIVEL_IMPORT_GTFS), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    // QProcess gives a meaningful exit code only after a normal exit, so a crash must be told
    // apart first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// A tram through three stops, from 47.14°N 9.51°E to 47.16°N 9.53°E, with
// a street through them in the extracts.
class StreetMapTool : public testing::Test {
protected:
    void SetUp() override
    {
        // The feed is written as a directory of files and passed to the tool by its path. Each
        // test has its own Dir, so no output carries over from one test to the next.
        const TTestFeed feed = VaduzTram();
        ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("feed")));
        feed.WriteTo(Dir.filePath(QStringLiteral("feed")).toStdString());
    }

    TToolRun Import(const TTestExtract& extract, const QStringList& more = {})
    {
        // The same path on each call: a test that imports several times overwrites the extract
        // before and asks for the same output file.
        const QString path = Dir.filePath(QStringLiteral("town.osm"));
        extract.WriteTo(path.toStdString());
        return RunTool(QStringList{Dir.filePath(QStringLiteral("feed")), QStringLiteral("--osm"), path,
                                   QStringLiteral("-o"), Out}
                       + more);
    }

    // The tool puts the map beside the line file, "town.mivel.json" giving "town-map.png". With no
    // such file the image is null.
    QImage Map() const { return QImage(Dir.filePath(QStringLiteral("town-map.png"))); }

    // Must stay above Out, whose initialiser calls Dir: members are built in the order they are
    // declared.
    QTemporaryDir Dir;
    const QString Out = Dir.filePath(QStringLiteral("town.mivel.json"));
};

bool IsBlue(QRgb pixel)
{
    const QColor colour(pixel);
    // The margin of 30 keeps greys and whites out, whose red and blue are about equal.
    return colour.blue() > colour.red() + 30;
}

// A coastline running east 55 m south of the first stop: the sea is south
// of it. `broken` ends it under the network.
TTestExtract Shore(bool broken = false)
{
    TTestExtract extract;
    // The street's first point is at 47.1412, 0.0005 degrees north of the coastline; at about 111
    // km a degree that is the 55 m. A broken coastline ends at 9.52, well inside the bounds of
    // 9.40 to 9.70, so it cannot be closed along an edge.
    extract.Bounds(9.40, 47.10, 9.70, 47.20)
        .Way(1, {{9.40, 47.1407}, {broken ? 9.52 : 9.70, 47.1407}}, {{"natural", "coastline"}}, 10)
        .Way(2, {{9.5112, 47.1412}, {9.5212, 47.1512}, {9.5312, 47.1612}}, {{"highway", "primary"}}, 20);
    return extract;
}

TEST_F(StreetMapTool, DrawsTheSeaSouthOfTheShoreOnAMapSharpWhenZoomedIn)
{
    const TToolRun run = Import(Shore());
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // The bounds hold the whole network, so there must be no word on stations left uncovered.
    EXPECT_FALSE(run.Err.contains(QStringLiteral("covers"))) << run.Err.toStdString();
    const TLineFileLoad load = ReadLineFile(Out.toStdString());
    ASSERT_TRUE(load.File);
    const QImage map = Map();
    // Taller than wide: 4 times 1,080 pixels tall, as a 1920 x 1080 screen
    // fits it.
    EXPECT_EQ(map.height(), 4320);
    EXPECT_EQ(load.Map.size(), map.size());
    const int middle = map.width() / 2;
    // Sampled three pixels in from the bottom and top edges, where only sea and only land are
    // expected.
    EXPECT_TRUE(IsBlue(map.pixel(middle, map.height() - 3)));
    EXPECT_FALSE(IsBlue(map.pixel(middle, 3)));
    // Vertices are in pixels of the map, so this samples the ground under the first stop. It is so
    // near the shore that a map shifted against the network would put it in the water.
    const TMapPoint first = load.File->Lines[0].Vertices.front();
    EXPECT_FALSE(IsBlue(map.pixel(static_cast<int>(first.X), static_cast<int>(first.Y))));
}

TEST_F(StreetMapTool, KeepsTheWidthItIsGiven)
{
    // The width given replaces the one worked out from the screen's height.
    ASSERT_EQ(Import(Shore(), {QStringLiteral("--width"), QStringLiteral("800")}).Status, 0);
    EXPECT_EQ(Map().width(), 800);
}

TEST_F(StreetMapTool, ABrokenCoastlineFloodsNothing)
{
    const TToolRun run = Import(Shore(true));
    // A broken coastline is a notice, not a failure: the map is still made, without its sea.
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("a coastline does not close near 47.14°N, 9.52°E")))
        << run.Err.toStdString();
    const QImage map = Map();
    // The very spot that is sea in the test of the whole shore.
    EXPECT_FALSE(IsBlue(map.pixel(map.width() / 2, map.height() - 3)));
}

TEST_F(StreetMapTool, TellsWhichStationsTheExtractLacks)
{
    struct TCover {
        TTestExtract Extract;
        QString Told;
    };
    // The stops lie at about 9.511, 9.521 and 9.531 east. Bounds starting at 9.5155 lose the
    // first, and the message rounds that edge to 9.52. In the same way 47.145 cuts between the
    // stops at 47.141 and 47.151.
    TTestExtract west = Shore();
    west.Bounds(9.5155, 47.10, 9.60, 47.20);
    TTestExtract south = Shore();
    south.Bounds(9.40, 47.145, 9.60, 47.20);
    TTestExtract away = Shore();
    away.Bounds(10.0, 47.10, 10.1, 47.20);
    // Cut along a border inside its own box: no data at the first stop.
    TTestExtract cut;
    // The bounds hold all three stops, but the only street begins at the second. A station
    // therefore counts as covered by the data near it, not by the stated box alone.
    cut.Bounds(9.40, 47.10, 9.70, 47.20).Way(2, {{9.5212, 47.1512}, {9.5312, 47.1612}}, {{"highway", "primary"}}, 20);
    for (const TCover& cover : {
             TCover{west, QStringLiteral("covers 2 of the network's 3 stations, none of those west of 9.52°E")},
             TCover{south, QStringLiteral("covers 2 of the network's 3 stations, none of those south of 47.15°N")},
             TCover{away, QStringLiteral("covers none of the network's stations, which lie in 47.14°N to 47.16°N, "
                                         "9.51°E to 9.53°E; it covers 47.10°N to 47.20°N, 10.00°E to 10.10°E")},
             TCover{cut, QStringLiteral("covers 2 of the network's 3 stations, none of those at 47.14°N, 9.51°E")},
         }) {
        const TToolRun run = Import(cover.Extract);
        // Even an extract that covers no station is only told of: the tool succeeds and draws the
        // map.
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Err.contains(cover.Told)) << run.Err.toStdString();
        EXPECT_FALSE(Map().isNull());
    }
}

TEST_F(StreetMapTool, RefusesADamagedExtractAndWritesNothing)
{
    const std::string xml = Shore().Xml();
    const QString path = Dir.filePath(QStringLiteral("cut.osm"));
    // Half of the XML breaks off before its closing tag, so the extract cannot be read to its end.
    std::ofstream(path.toStdString(), std::ios::binary) << xml.substr(0, xml.size() / 2);
    const TToolRun run
        = RunTool({Dir.filePath(QStringLiteral("feed")), QStringLiteral("--osm"), path, QStringLiteral("-o"), Out});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("\"%1\" cannot be read as an OpenStreetMap extract: ").arg(path)))
        << run.Err.toStdString();
    // Neither the line file nor the map may be left behind. The feed is a directory, so a list of
    // files does not show it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cut.osm")});

    // An equals sign with nothing after it gives the option an empty path, which must be refused
    // rather than taken as an import without a map.
    const TToolRun empty = RunTool({Dir.filePath(QStringLiteral("feed")), QStringLiteral("--osm="),
                                    QStringLiteral("-o"), Out});
    EXPECT_EQ(empty.Status, 2);
    EXPECT_TRUE(empty.Err.contains(QStringLiteral("--osm needs the path of an OpenStreetMap extract")));
}

}  // namespace

}  // namespace Mivel
