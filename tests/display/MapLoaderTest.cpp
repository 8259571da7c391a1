#include "MapLoader.h"

#include "FrameFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a test map holds at (x, y), so rows read in the wrong order show.
QRgb ColourAt(int x, int y)
{
    return qRgb(x * 40 % 256, y * 40 % 256, 100);
}

int PaletteIndexAt(int x, int y)
{
    return (x + 3 * y) % 256;
}

void PutU16(QByteArray& bytes, int at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void PutU32(QByteArray& bytes, int at, std::uint32_t value)
{
    PutU16(bytes, at, value);
    PutU16(bytes, at + 2, value >> 16);
}

// A Windows BMP with a 40-byte header; a negative height stores rows top
// first. 8-bit maps get a grey palette.
QByteArray Bmp(int width, int height, int bits, std::uint32_t compression = 0)
{
    const int rows = height < 0 ? -height : height;
    const int stride = (width * bits + 31) / 32 * 4;
    const int paletteSize = bits == 8 ? 256 * 4 : 0;
    const int offset = 14 + 40 + paletteSize;
    QByteArray bytes(offset + stride * rows, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    PutU32(bytes, 10, static_cast<std::uint32_t>(offset));
    PutU32(bytes, 14, 40);
    PutU32(bytes, 18, static_cast<std::uint32_t>(width));
    PutU32(bytes, 22, static_cast<std::uint32_t>(height));
    PutU16(bytes, 26, 1);
    PutU16(bytes, 28, static_cast<std::uint32_t>(bits));
    PutU32(bytes, 30, compression);
    for (int i = 0; i < paletteSize / 4; ++i)
        PutU32(bytes, 54 + 4 * i, static_cast<std::uint32_t>(i * 0x010101));
    for (int row = 0; row < rows; ++row) {
        const int y = height < 0 ? row : rows - 1 - row;
        for (int x = 0; x < width; ++x) {
            const int at = offset + row * stride + x * bits / 8;
            if (bits == 8) {
                bytes[at] = static_cast<char>(PaletteIndexAt(x, y));
            } else if (bits == 24) {
                PutU16(bytes, at, ColourAt(x, y));
                bytes[at + 2] = static_cast<char>(ColourAt(x, y) >> 16);
            } else {
                PutU32(bytes, at, ColourAt(x, y));
            }
        }
    }
    return bytes;
}

std::string Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path.toStdString();
}

struct BadMap {
    const char* what;
    std::function<std::string(const QString& dir)> make;  // returns the path to load
    const char* cannotOpenReason;                           // null: not a valid bitmap
};

// Names the case in test listings.
void PrintTo(const BadMap& c, std::ostream* os)
{
    *os << c.what;
}

class BadMapFile : public testing::TestWithParam<BadMap> {};

TEST_P(BadMapFile, IsRefusedWithAClearMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = GetParam().make(dir.path());
    if (path.empty())
        GTEST_SKIP() << "cannot be set up here";
    const TMapLoad load = LoadMapBitmap(path);
    EXPECT_TRUE(load.Image.isNull());
    if (GetParam().cannotOpenReason)
        EXPECT_EQ(load.Error, "Cannot open file \"" + path + "\". " + GetParam().cannotOpenReason + ".");
    else
        EXPECT_EQ(load.Error, "Bitmap image is not valid.");
}

INSTANTIATE_TEST_SUITE_P(LoadMapBitmap, BadMapFile, testing::Values(
    BadMap{"Missing", [](const QString& dir) { return (dir + "/toulouse-map.bmp").toStdString(); },
           "No such file or directory"},
    BadMap{"Directory", [](const QString& dir) { return dir.toStdString(); }, "Is a directory"},
    BadMap{"Fifo",
           [](const QString& dir) {
               const std::string path = (dir + "/fifo.bmp").toStdString();
               return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
           },
           "Not a regular file"},
    BadMap{"Unreadable",
           [](const QString& dir) {
               // Permissions do not stop the superuser.
               if (::geteuid() == 0)
                   return std::string();
               const std::string path = Write(dir + "/locked.bmp", Bmp(2, 2, 24));
               ::chmod(path.c_str(), 0);
               return path;
           },
           "Permission denied"},
    BadMap{"Empty", [](const QString& dir) { return Write(dir + "/m.bmp", {}); }, nullptr},
    BadMap{"CutAfterTheHeader", [](const QString& dir) { return Write(dir + "/m.bmp", Bmp(10, 10, 24).left(54)); },
           nullptr},
    BadMap{"CutHalfWayThroughThePixels",
           [](const QString& dir) {
               const QByteArray whole = Bmp(10, 10, 24);
               return Write(dir + "/m.bmp", whole.left(54 + (whole.size() - 54) / 2));
           },
           nullptr},
    BadMap{"Png",
           [](const QString& dir) {
               QImage(4, 4, QImage::Format_RGB32).save(dir + "/m.bmp", "PNG");
               return (dir + "/m.bmp").toStdString();
           },
           nullptr},
    BadMap{"Text", [](const QString& dir) { return Write(dir + "/m.bmp", "not a picture\n"); }, nullptr},
    BadMap{"HugeDeclaredSize",
           [](const QString& dir) {
               QByteArray header = Bmp(1, 1, 24).left(54);
               PutU32(header, 18, 100000);
               PutU32(header, 22, 100000);
               return Write(dir + "/m.bmp", header + QByteArray(64, '\0'));
           },
           nullptr},
    BadMap{"HugeRunLengthImage",
           [](const QString& dir) {
               // Within the decoder's own limits, not within a map's.
               QByteArray bytes = Bmp(1, 1, 8, 1);
               PutU32(bytes, 18, 5000);
               PutU32(bytes, 22, 5000);
               return Write(dir + "/m.bmp", bytes + QByteArray::fromHex("00000001"));
           },
           nullptr},
    BadMap{"JpegCompression", [](const QString& dir) { return Write(dir + "/m.bmp", Bmp(4, 4, 24, 4)); }, nullptr}),
    [](const testing::TestParamInfo<BadMap>& info) { return std::string(info.param.what); });

struct GoodMap {
    const char* what;
    int width;
    int height;  // negative: rows stored top first
    int bits;
};

// Names the case in test listings.
void PrintTo(const GoodMap& c, std::ostream* os)
{
    *os << c.what;
}

class UnusualMapFile : public testing::TestWithParam<GoodMap> {};

TEST_P(UnusualMapFile, LoadsAndCarriesTrains)
{
    const GoodMap& m = GetParam();
    QTemporaryDir dir;
    const TMapLoad load = LoadMapBitmap(Write(dir.path() + "/m.bmp", Bmp(m.width, m.height, m.bits)));
    ASSERT_EQ(load.Error, "");
    const int rows = m.height < 0 ? -m.height : m.height;
    ASSERT_EQ(load.Image.size(), QSize(m.width, rows));
    EXPECT_EQ(load.Image.format(), QImage::Format_RGB32);
    for (const QPoint p : {QPoint(0, 0), QPoint(m.width - 1, 0), QPoint(0, rows - 1), QPoint(m.width - 1, rows - 1)}) {
        const int grey = PaletteIndexAt(p.x(), p.y());
        EXPECT_EQ(load.Image.pixel(p), m.bits == 8 ? qRgb(grey, grey, grey) : ColourAt(p.x(), p.y()))
            << p.x() << "," << p.y();
    }

    FrameFixture f(load.Image);
    f.runUntil(300);
    f.place(3, 690, 575, 1);
    f.draw();
    EXPECT_EQ(f.frame.FrameBitmap.size(), load.Image.size());
    EXPECT_FALSE(f.sent.empty());
    for (const TRect& area : f.sent)
        EXPECT_EQ(IntersectRect(area, PaintBoxArea), area);
}

INSTANTIATE_TEST_SUITE_P(LoadMapBitmap, UnusualMapFile, testing::Values(
    GoodMap{"OnePixel", 1, 1, 24},
    GoodMap{"Palette", 5, 3, 8},
    GoodMap{"ThirtyTwoBits", 4, 4, 32},
    GoodMap{"TopDownRows", 3, -5, 24},
    GoodMap{"LargerThanThePaintBox", 800, 700, 24}),
    [](const testing::TestParamInfo<GoodMap>& info) { return std::string(info.param.what); });

}  // namespace
