#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

struct libdeflate_compressor;

// Encodes frames as 8-bit RGB PNG files, favouring speed over size: no
// filtering and the fastest level of libdeflate, which on these frames costs
// a sixth of the time Qt's writer takes at its default settings and makes a
// smaller file. Each encoder is for one thread at a time.
class PngEncoder {
public:
    PngEncoder();
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // The whole file for `image`, which is Format_RGB32 (as the frame is).
    QByteArray encode(const QImage& image);

private:
    libdeflate_compressor* compressor_;
    std::vector<unsigned char> rows_;  // the scanlines as PNG stores them, kept between calls
};
