#include "display/MapLoader.h"

#include "files/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstdint>

namespace Mivel {

namespace {

// Far beyond any map, small enough to read into memory at once.
constexpr std::int64_t MaxFileSize = std::int64_t{64} << 20;
// Far beyond any map (64 MiB as RGB32), and refused before any pixel buffer
// is allocated: run-length data can declare any size in a few bytes.
constexpr std::int64_t MaxPixels = std::int64_t{1} << 24;

constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiRle8 = 1;
constexpr std::uint32_t BiRle4 = 2;
constexpr std::uint32_t BiBitfields = 3;

constexpr int FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;

const std::string NotValid = "Bitmap image is not valid.";

TMapLoad Failure(std::string error)
{
    return {QImage(), std::move(error)};
}

TMapLoad CannotOpen(const std::string& path, const char* reason)
{
    return Failure("Cannot open file \"" + path + "\". " + reason + ".");
}

std::uint32_t ReadU16(const QByteArray& bytes, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return p[0] | p[1] << 8;
}

std::uint32_t ReadU32(const QByteArray& bytes, int at)
{
    return ReadU16(bytes, at) | ReadU16(bytes, at + 2) << 16;
}

std::int32_t ReadI32(const QByteArray& bytes, int at)
{
    return static_cast<std::int32_t>(ReadU32(bytes, at));
}

// Checks what the decoder would trust: the headers, a sane size, and for
// uncompressed rows that every row is in the file.
bool HeaderIsSound(const QByteArray& bytes)
{
    const std::int64_t fileSize = bytes.size();
    if (fileSize < FileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const std::int64_t pixelOffset = ReadU32(bytes, 10);
    const std::uint32_t headerSize = ReadU32(bytes, FileHeaderSize);
    const bool core = headerSize == CoreHeaderSize;
    if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
        return false;
    if (FileHeaderSize + std::int64_t{headerSize} > fileSize)
        return false;

    const int at = FileHeaderSize + 4;
    // Core headers hold unsigned 16-bit sizes, the others signed 32-bit ones.
    const std::int64_t width = core ? std::int64_t{ReadU16(bytes, at)} : std::int64_t{ReadI32(bytes, at)};
    const std::int64_t signedHeight = core ? std::int64_t{ReadU16(bytes, at + 2)} : std::int64_t{ReadI32(bytes, at + 4)};
    const std::uint32_t planes = ReadU16(bytes, core ? at + 4 : at + 8);
    const std::uint32_t bitCount = ReadU16(bytes, core ? at + 6 : at + 10);
    const std::uint32_t compression = core ? BiRgb : ReadU32(bytes, at + 12);
    const std::uint32_t coloursUsed = core ? 0 : ReadU32(bytes, at + 28);
    const std::int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;

    if (planes != 1 || width < 1 || height < 1 || width * height > MaxPixels)
        return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return false;
    if (bitCount <= 8 && coloursUsed > (1u << bitCount))
        return false;
    if (pixelOffset < FileHeaderSize + std::int64_t{headerSize} || pixelOffset >= fileSize)
        return false;

    const bool topDown = signedHeight < 0;
    switch (compression) {
    case BiRle8:
    case BiRle4:
        // Run-length data has no fixed size; only bottom-up rows exist.
        return !topDown && bitCount == (compression == BiRle8 ? 8u : 4u);
    case BiBitfields:
        if (bitCount != 16 && bitCount != 32)
            return false;
        [[fallthrough]];
    case BiRgb: {
        const std::int64_t stride = (width * bitCount + 31) / 32 * 4;
        return pixelOffset + stride * height <= fileSize;
    }
    default:
        return false;
    }
}

}  // namespace

TMapLoad LoadMapBitmap(const std::string& path)
{
    const TRegularFile file(path);
    if (!file.IsOpen())
        return CannotOpen(path, file.Error().c_str());
    // A file above the size limit is not read: it reads as empty.
    QByteArray bytes = file.Size() <= MaxFileSize ? file.ReadAll() : QByteArray();
    if (!HeaderIsSound(bytes))
        return Failure(NotValid);

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return Failure(NotValid);
    // Palette and monochrome images cannot be painted on.
    return {image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32), {}};
}

}  // namespace Mivel
