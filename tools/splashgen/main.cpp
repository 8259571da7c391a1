// Draws the splash picture of the light-metro car, and optionally the
// application icon, from code, so no binary picture is kept in the sources.

#include "tools/splashgen/AppIcon.h"
#include "tools/splashgen/Splash.h"

#include <cstdio>

using namespace Mivel;

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: mivel-splashgen OUT.bmp [ICON.png]\n");
        return 2;
    }
    if (!DrawSplash().save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "mivel-splashgen: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !DrawAppIcon().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "mivel-splashgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
