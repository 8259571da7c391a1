// The pictures drawn at build time: the map the trains run over and the
// splash picture, checked in the files as the program will read them.

#include "line/Line.h"
#include "tools/mapgen/MapPalette.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace Mivel {

namespace {

std::vector<unsigned char> ReadFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t Le(const std::vector<unsigned char>& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

struct PictureCase {
    const char* Name;
    const char* Path;
    int Width;
    int Height;
};

constexpr PictureCase Pictures[] = {
    {"map", MIVEL_MAP_FILE, 694, 579},
    {"splash", MIVEL_SPLASH_FILE, 293, 227},
};

TEST(GeneratedPictures, AreUncompressed24BitBitmapsOfTheirSize)
{
    for (const PictureCase& picture : Pictures) {
        SCOPED_TRACE(picture.Name);
        const std::vector<unsigned char> bytes = ReadFile(picture.Path);
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(Le(bytes, 2, 4), bytes.size()) << "bfSize";
        EXPECT_GE(Le(bytes, 14, 4), 40u) << "biSize";
        EXPECT_EQ(static_cast<std::int32_t>(Le(bytes, 18, 4)), picture.Width);
        EXPECT_EQ(std::abs(static_cast<std::int32_t>(Le(bytes, 22, 4))), picture.Height);
        EXPECT_EQ(Le(bytes, 26, 2), 1u) << "biPlanes";
        EXPECT_EQ(Le(bytes, 28, 2), 24u) << "biBitCount";
        EXPECT_EQ(Le(bytes, 30, 4), 0u) << "biCompression (BI_RGB)";
        // Every row of pixels is there, each padded to four bytes.
        const std::size_t rowBytes = (picture.Width * 3 + 3) / 4 * 4;
        EXPECT_LE(Le(bytes, 10, 4) + rowBytes * picture.Height, bytes.size());
    }
}

TEST(GeneratedMap, ShowsTheLineWhereTheTrainsRun)
{
    QImage map;
    ASSERT_TRUE(map.load(MIVEL_MAP_FILE));
    TLine line;
    BuildLine(line);
    const auto& v = line.Vertices;
    for (int k = 0; k < VertexCount; ++k) {
        SCOPED_TRACE(testing::Message() << "vertex " << k);
        EXPECT_EQ(map.pixel(v[k].X, v[k].Y), MapPalette::MetroLine);
    }
    // Between stations too, not only under the station marks.
    for (int k = 0; k < SegmentCount; ++k) {
        SCOPED_TRACE(testing::Message() << "middle of segment " << k + 1);
        EXPECT_EQ(map.pixel((v[k].X + v[k + 1].X) / 2, (v[k].Y + v[k + 1].Y) / 2), MapPalette::MetroLine);
    }
}

}  // namespace

}  // namespace Mivel
