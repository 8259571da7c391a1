// The example line files as the build lays them out, each beside the map
// drawn for it, read by the program's own reader.

#include "linefile/LineFileReader.h"
#include "tools/mapgen/ExampleMaps.h"
#include "tools/mapgen/MapPalette.h"

#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Mivel {

namespace {

std::string ExamplePath(std::string_view name)
{
    return MIVEL_EXAMPLES_DIR "/" + std::string(name) + ".mivel.json";
}

// The length is passed because a string_view need not end in a null character. A picture that
// cannot be loaded comes back null.
QImage ExampleMap(std::string_view name)
{
    return QImage(QStringLiteral(MIVEL_EXAMPLES_DIR "/") + QString::fromUtf8(name.data(), name.size())
                  + QStringLiteral("-map.png"));
}

TEST(ShippedExamples, AreReadOverTheirMapsWithoutAProblem)
{
    for (const std::string_view name : ExampleNames) {
        SCOPED_TRACE(std::string(name));
        const TLineFileLoad load = ReadLineFile(ExamplePath(name));
        // Problems are reported before the assertion on File, so a failed read shows its reasons
        // before the test stops.
        for (const TLineFileProblem& problem : load.Problems)
            ADD_FAILURE() << problem.Field << ": problem " << static_cast<int>(problem.Kind);
        ASSERT_TRUE(load.File);
        // The map path recorded in the line file must lead to the picture of the same base name:
        // loop needs loop-map.png.
        EXPECT_EQ(QFileInfo(QString::fromStdString(load.File->MapPath)).fileName().toStdString(),
                  std::string(name) + "-map.png");
        EXPECT_EQ(load.Map.size(), QSize(ExampleMapWidth, ExampleMapHeight));
    }
}

// The file draws its lines, so the picture holds none of their colours;
// and no vertex, station or bend, stands in the water.
TEST(ShippedExamples, HaveMapsWithNoLineOnThemAndEveryVertexOnLand)
{
    for (const std::string_view name : ExampleNames) {
        SCOPED_TRACE(std::string(name));
        const TLineFileLoad load = ReadLineFile(ExamplePath(name));
        ASSERT_TRUE(load.File);
        // Conversion gives 32-bit pixels with opaque alpha, whatever depth the PNG has. The scan
        // below needs this to read rows as QRgb and compare whole values.
        const QImage map = ExampleMap(name).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(map.isNull());
        // MetroLine is banned along with the file's own colours. Those are given an alpha of 0xff,
        // without which they would never equal a pixel.
        std::vector<QRgb> lineColours{MapPalette::MetroLine};
        for (const TFileLine& line : load.File->Lines)
            lineColours.push_back(0xff000000u | line.Colour);
        // FAIL returns from the test, so the first matching pixel ends it and later examples go
        // unchecked.
        for (int y = 0; y < map.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(map.constScanLine(y));
            for (int x = 0; x < map.width(); ++x)
                if (std::find(lineColours.begin(), lineColours.end(), row[x]) != lineColours.end())
                    FAIL() << "a line's colour at " << x << ", " << y;
        }
        for (const TFileLine& line : load.File->Lines) {
            for (const TMapPoint& vertex : line.Vertices) {
                SCOPED_TRACE(testing::Message() << line.Code << " (" << vertex.X << ", " << vertex.Y << ")");
                // The casts drop fractions: a vertex at 10.7 is looked up in column 10.
                const QRgb ground = map.pixel(static_cast<int>(vertex.X), static_cast<int>(vertex.Y));
                // The shore counts as water too, so a vertex on its edge or on a quay fails.
                // EXPECT_NE lets the remaining vertices be checked as well.
                for (const QRgb water : {MapPalette::Water, MapPalette::WaterEdge, MapPalette::Quay})
                    EXPECT_NE(ground, water);
            }
        }
    }
}

TEST(ShippedExamples, EachHasATownOfItsOwn)
{
    std::vector<QImage> maps;
    for (const std::string_view name : ExampleNames)
        maps.push_back(ExampleMap(name));
    // Starting j at i + 1 compares each pair once and no map with itself. Two maps that failed to
    // load are both null, hence equal, and fail here.
    for (std::size_t i = 0; i < maps.size(); ++i)
        for (std::size_t j = i + 1; j < maps.size(); ++j)
            EXPECT_NE(maps[i], maps[j]) << ExampleNames[i] << " and " << ExampleNames[j];
}

}  // namespace

}  // namespace Mivel
