// Draws the city map the animation runs over and saves it as a Windows BMP.

#include "CityMap.h"
#include "Line.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mivel-mapgen OUT.bmp\n");
        return 2;
    }
    TLine line;
    BuildLine(line);
    if (!DrawCityMap(line).save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "mivel-mapgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
