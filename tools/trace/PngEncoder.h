#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

struct libdeflate_compressor;

namespace Mivel {

// Encodes frames as 8-bit RGB PNG files, favouring speed over size: no
// filtering and the fastest level of libdeflate. On these frames that takes
// a seventh of the time of Qt's writer at its default settings, and makes a
// smaller file; zlib at its fastest would take half as long again. Each
// encoder is for one thread at a time.
class TPngEncoder {
public:
    TPngEncoder();
    ~TPngEncoder();
    TPngEncoder(const TPngEncoder&) = delete;
    TPngEncoder& operator=(const TPngEncoder&) = delete;

    // The whole file for `image`.
    QByteArray Encode(const QImage& image);

private:
    libdeflate_compressor* Compressor;
    std::vector<unsigned char> Rows;  // the scanlines as PNG stores them, kept between calls
};

}  // namespace Mivel
