#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

struct libdeflate_compressor;

// Encodes frames as 8-bit RGB PNG files, favouring speed over size: no
// filtering and the fastest level of libdeflate. On these frames that takes
// a seventh of the time of Qt's writer at its default settings, and makes a
// smaller file; zlib at its fastest would take half as long again. Each
// encoder is for one thread at a time.
class PngEncoder {
public:
    PngEncoder();
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // The whole file for `image`.
    QByteArray encode(const QImage& image);

private:
    libdeflate_compressor* compressor_;
    std::vector<unsigned char> rows_;  // the scanlines as PNG stores them, kept between calls
};
