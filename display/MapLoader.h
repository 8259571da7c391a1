#pragma once

#include <QImage>

#include <string>

namespace Mivel {

struct TMapLoad {
    QImage Image;        // null on failure; otherwise a format QPainter can draw on
    std::string Error;   // empty on success; a sentence ending with a full stop
};

// Loads a Windows BMP. Refuses, without hanging or allocating huge buffers:
// a file that cannot be opened, anything that is not a regular file, and
// anything that is not a complete, valid BMP.
TMapLoad LoadMapBitmap(const std::string& path);

}  // namespace Mivel
