// Draws the city map the animation runs over and saves it as a Windows BMP,
// or the map of an example line file, as PNG.

#include "line/Line.h"
#include "tools/mapgen/CityMap.h"
#include "tools/mapgen/ExampleMaps.h"

#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

namespace Mivel {

namespace {

constexpr const char* Usage = "usage: mivel-mapgen OUT.bmp | mivel-mapgen --example NAME OUT.png";

std::string ExampleList()
{
    std::string list;
    for (const std::string_view name : ExampleNames)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Writes the picture under a temporary name and renames it once complete,
// so that a failed run leaves nothing under `path`.
int Save(const QImage& image, const char* path, const char* format)
{
    QSaveFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::WriteOnly) && image.save(&file, format) && file.commit())
        return 0;
    const QString reason = file.error() == QFileDevice::NoError ? QStringLiteral("the picture could not be encoded")
                                                                 : file.errorString();
    std::fprintf(stderr, "mivel-mapgen: cannot write %s: %s\n", path, reason.toLocal8Bit().constData());
    return 1;
}

}  // namespace

}  // namespace Mivel

using namespace Mivel;

int main(int argc, char* argv[])
{
    const bool example = argc > 1 && std::strcmp(argv[1], "--example") == 0;
    if (argc > 1 && argv[1][0] == '-' && !example) {
        std::fprintf(stderr, "mivel-mapgen: unknown option %s; %s\n", argv[1], Usage);
        return 2;
    }
    if (argc != (example ? 4 : 2)) {
        std::fprintf(stderr, "%s\n", Usage);
        return 2;
    }
    if (!example) {
        TLine line;
        BuildLine(line);
        return Save(DrawCityMap(line), argv[1], "BMP");
    }
    const QImage map = DrawExampleMap(argv[2]);
    if (map.isNull()) {
        std::fprintf(stderr, "mivel-mapgen: no example is named '%s'; the examples are %s\n", argv[2],
                     ExampleList().c_str());
        return 2;
    }
    return Save(map, argv[3], "PNG");
}
