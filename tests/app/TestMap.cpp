/*
 * Paints a colour pattern computed from each pixel's coordinates and saves it in the temporary
 * folder, where Path() later points the window under test.
 */
#include "tests/app/TestMap.h"

#include "display/MapFrame.h"

namespace Mivel {

TTestMap::TTestMap() : Image(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32)
{
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            Image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    Image.save(FilePath("map.bmp"), "BMP");
}

std::string TTestMap::Path() const
{
    return FilePath("map.bmp").toStdString();
}

}  // namespace Mivel
