/*
 * Makes map files on disk, both broken and unusual but valid, together with the message or picture
 * a loader should give for each. Bmp lays out a bitmap byte by byte; the broken cases cut it
 * short, patch its header or replace it with something else. The valid cases take their pixels
 * from ColourAt and PaletteIndexAt, and ExpectedImage calls the same two functions, so file and
 * expectation agree as long as both keep using them.
 */
#include "tests/support/MapFiles.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Mivel {

namespace {

// What a test map holds at (x, y), so rows read in the wrong order show.
QRgb ColourAt(int x, int y)
{
    // Red depends on the column and green on the row, each wrapping at 256: x = 7 gives 280 % 256
    // = 24. The pattern repeats after 32 pixels.
    return qRgb(x * 40 % 256, y * 40 % 256, 100);
}

int PaletteIndexAt(int x, int y)
{
    return (x + 3 * y) % 256;
}

// Stores the low byte first and drops the bits above 16, which PutU32 relies on when it passes its
// whole value for the lower half.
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
    // Rows are padded to a multiple of four bytes. Ten 24-bit pixels take 30 bytes, and (240 + 31)
    // / 32 * 4 gives 32.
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
    // The cast keeps the two's complement bits, so a negative height reaches the file as a signed
    // field would hold it.
    PutU32(bytes, 22, static_cast<std::uint32_t>(height));
    PutU16(bytes, 26, 1);
    PutU16(bytes, 28, static_cast<std::uint32_t>(bits));
    // Changes this header field alone: the pixels below are written uncompressed whatever it says.
    PutU32(bytes, 30, compression);
    // Multiplying by 0x010101 repeats the index in blue, green and red, so index 127 is grey 127.
    // ExpectedImage depends on this.
    for (int i = 0; i < paletteSize / 4; ++i)
        PutU32(bytes, 54 + 4 * i, static_cast<std::uint32_t>(i * 0x010101));
    for (int row = 0; row < rows; ++row) {
        // In a bottom-up file of height 10, the first stored row is y = 9.
        const int y = height < 0 ? row : rows - 1 - row;
        for (int x = 0; x < width; ++x) {
            const int at = offset + row * stride + x * bits / 8;
            if (bits == 8) {
                bytes[at] = static_cast<char>(PaletteIndexAt(x, y));
            } else if (bits == 24) {
                // The low 16 bits of a QRgb are blue, then green; red follows as the third byte,
                // the order a BMP needs.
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

}  // namespace

std::string ExpectedMessage(const TBadMap& map, const std::string& path)
{
    // A non-zero error number takes precedence over CannotOpenReason. With neither, the message is
    // the one for an invalid bitmap and the path goes unused.
    const char* reason = map.CannotOpenErrno ? std::strerror(map.CannotOpenErrno) : map.CannotOpenReason;
    if (!reason)
        return "Bitmap image is not valid.";
    return "Cannot open file \"" + path + "\". " + reason + ".";
}

const std::vector<TBadMap>& BadMaps()
{
    // The table is built once, but a case's file is made when its Make is called. Many cases write
    // the same m.bmp, so two of them in one folder overwrite each other.
    static const std::vector<TBadMap> maps{
        {"Missing", [](const QString& dir) { return (dir + "/toulouse-map.bmp").toStdString(); },
         ENOENT, nullptr},
        {"Directory", [](const QString& dir) { return dir.toStdString(); }, EISDIR, nullptr},
        {"Fifo",
         [](const QString& dir) {
             const std::string path = (dir + "/fifo.bmp").toStdString();
             return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
         },
         0, "Not a regular file"},
        {"Unreadable",
         [](const QString& dir) {
             // Permissions do not stop the superuser.
             if (::geteuid() == 0)
                 return std::string();
             // The contents must be written before the mode is cleared, because afterwards the
             // file could not be opened for writing.
             const std::string path = Write(dir + "/locked.bmp", Bmp(2, 2, 24));
             ::chmod(path.c_str(), 0);
             return path;
         },
         EACCES, nullptr},
        {"Empty", [](const QString& dir) { return Write(dir + "/m.bmp", {}); }, 0, nullptr},
        {"CutAfterTheHeader", [](const QString& dir) { return Write(dir + "/m.bmp", Bmp(10, 10, 24).left(54)); },
         0, nullptr},
        {"CutHalfWayThroughThePixels",
         [](const QString& dir) {
             const QByteArray whole = Bmp(10, 10, 24);
             // The whole file is 54 + 10 * 32 = 374 bytes. The cut falls at 54 + 160 = 214, which
             // leaves five of the ten rows.
             return Write(dir + "/m.bmp", whole.left(54 + (whole.size() - 54) / 2));
         },
         0, nullptr},
        {"Png",
         [](const QString& dir) {
             QImage(4, 4, QImage::Format_RGB32).save(dir + "/m.bmp", "PNG");
             return (dir + "/m.bmp").toStdString();
         },
         0, nullptr},
        {"Text", [](const QString& dir) { return Write(dir + "/m.bmp", "not a picture\n"); }, 0, nullptr},
        {"HugeDeclaredSize",
         [](const QString& dir) {
             QByteArray header = Bmp(1, 1, 24).left(54);
             // Offsets 18 and 22 are the width and height. At 24 bits this declares 30,000,000,000
             // bytes of pixels, with 64 behind the header.
             PutU32(header, 18, 100000);
             PutU32(header, 22, 100000);
             return Write(dir + "/m.bmp", header + QByteArray(64, '\0'));
         },
         0, nullptr},
        {"HugeRunLengthImage",
         [](const QString& dir) {
             // Within the decoder's own limits, not within a map's.
             QByteArray bytes = Bmp(1, 1, 8, 1);
             // The header now declares 25 million pixels in a file of 1086 bytes.
             PutU32(bytes, 18, 5000);
             PutU32(bytes, 22, 5000);
             return Write(dir + "/m.bmp", bytes + QByteArray::fromHex("00000001"));
         },
         0, nullptr},
        {"JpegCompression", [](const QString& dir) { return Write(dir + "/m.bmp", Bmp(4, 4, 24, 4)); }, 0,
         nullptr},
    };
    return maps;
}

std::string WriteMap(const TUnusualMap& map, const QString& dir)
{
    return Write(dir + "/m.bmp", Bmp(map.Width, map.Height, map.Bits));
}

QImage ExpectedImage(const TUnusualMap& map)
{
    // The picture is always upright with a positive height; a negative Height affects the storage
    // order alone.
    QImage image(map.Width, map.Height < 0 ? -map.Height : map.Height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = PaletteIndexAt(x, y);
            image.setPixel(x, y, map.Bits == 8 ? qRgb(grey, grey, grey) : ColourAt(x, y));
        }
    }
    return image;
}

const std::vector<TUnusualMap>& UnusualMaps()
{
    // Rows with and without padding, and sizes either side of the paint
    // box's 694 x 579.
    static const std::vector<TUnusualMap> maps{
        {"OnePixel", 1, 1, 24},
        {"Palette", 693, 578, 8},
        {"ThirtyTwoBits", 694, 579, 32},
        {"TopDownRows", 693, -579, 24},
        {"LargerThanThePaintBox", 800, 700, 24},
    };
    return maps;
}

void PrintTo(const TBadMap& map, std::ostream* out)
{
    *out << map.Name;
}

void PrintTo(const TUnusualMap& map, std::ostream* out)
{
    *out << map.Name;
}

}  // namespace Mivel
