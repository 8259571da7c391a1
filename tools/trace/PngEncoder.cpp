/*
 * Builds a PNG file in memory: signature, IHDR, a single IDAT and IEND. Encode copies the pixels
 * into Rows, compresses them with the one compressor held for the object's life, and frames the
 * result with lengths and CRCs. Rows and the compressor are reused by the next call.
 */
#include "tools/trace/PngEncoder.h"

#include <QtEndian>

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace Mivel {

namespace {

void AppendBigEndian(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// A chunk's length, then its type and data, then the CRC of those two.
void AppendChunk(QByteArray& out, const char* type, const char* data, qsizetype size)
{
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    // An offset, not a pointer, as the appends below may move the buffer.
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    out.append(data, size);
    AppendBigEndian(out, libdeflate_crc32(0, out.constData() + typeAt, static_cast<std::size_t>(size) + 4));
}

}  // namespace

TPngEncoder::TPngEncoder()
    : Compressor(libdeflate_alloc_compressor(1))
{
    // When this throws the destructor does not run, so it only ever sees a real compressor.
    if (!Compressor)
        throw std::bad_alloc();
}

TPngEncoder::~TPngEncoder()
{
    libdeflate_free_compressor(Compressor);
}

QByteArray TPngEncoder::Encode(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    // QImage pads its scanlines to 4 bytes and PNG does not: a width of 5 has 15 bytes of pixels
    // in a 16-byte scanline, so the rows are copied one by one at this size.
    const std::size_t pixelBytes = 3 * static_cast<std::size_t>(width);
    Rows.resize((1 + pixelBytes) * static_cast<std::size_t>(height));
    unsigned char* row = Rows.data();
    for (int y = 0; y < height; ++y) {
        *row++ = 0;  // filter type: none
        std::memcpy(row, rgb.constScanLine(y), pixelBytes);
        row += pixelBytes;
    }

    QByteArray header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter choice, no interlace

    const std::size_t bound = libdeflate_zlib_compress_bound(Compressor, Rows.size());
    QByteArray file;
    // The 64 covers what surrounds the data: 8 for the signature, 25 for IHDR, 12 around IDAT and
    // 12 for IEND, 57 in all.
    file.reserve(static_cast<qsizetype>(bound) + 64);
    file.append("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(file, "IHDR", header.constData(), header.size());

    // The image data is compressed straight into its chunk, whose length is
    // written once known.
    const qsizetype chunkAt = file.size();
    file.append("\0\0\0\0IDAT", 8);
    // Room for the worst case, so that compression cannot run out of space; the resize after it
    // cuts the unused end.
    file.resize(chunkAt + 8 + static_cast<qsizetype>(bound));
    const std::size_t compressed =
        libdeflate_zlib_compress(Compressor, Rows.data(), Rows.size(), file.data() + chunkAt + 8, bound);
    file.resize(chunkAt + 8 + static_cast<qsizetype>(compressed));
    qToBigEndian(static_cast<std::uint32_t>(compressed), file.data() + chunkAt);
    // The CRC starts at the type, 4 bytes past the length, hence the 4 added to the size.
    AppendBigEndian(file, libdeflate_crc32(0, file.constData() + chunkAt + 4, compressed + 4));
    AppendChunk(file, "IEND", nullptr, 0);
    return file;
}

}  // namespace Mivel
