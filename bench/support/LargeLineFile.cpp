/*
 * Builds a synthetic line file and a patterned map in memory and brings them to a fixed state for
 * measuring. The constructor starts the simulation first, because the frame is started from it,
 * then ticks until the last line has launched 99 trains, and only then scales and draws. Draw
 * takes fresh marks from the simulation without advancing it, so it can be repeated on the same
 * positions.
 */
#include "bench/support/LargeLineFile.h"

#include "display/LineFileReadouts.h"
#include "display/LineMap.h"

#include <QPainter>

#include <string>

namespace Mivel {

TLineFile LargeLineFile()
{
    TLineFile file;
    file.Name = "Large";
    file.MapWidth = 4000;
    file.MapHeight = 3000;
    for (int k = 0; k < 10; ++k) {
        // Four long zigzags across the map, 290 pixels apart: about 15,000
        // pixels a line, room for 99 trains 90 pixels apart.
        TFileLine line;
        line.Name = "Line " + std::to_string(k + 1);
        line.Code = std::string(1, static_cast<char>('A' + k));
        // The colours run from 0x102030 for the first line to 0xa141e0 for the tenth, so no two
        // lines share one.
        line.Colour = 0x102030u * static_cast<std::uint32_t>(k + 1) % 0xffffffu;
        // A zigzag is 240 pixels high, which leaves 50 before the next line. The tenth runs from
        // 2670 to 2910, within the map's height of 3000.
        const double top = 60 + 290.0 * k;
        line.Vertices = {{100, top}, {3900, top + 60}, {100, top + 120}, {3900, top + 180}, {100, top + 240}};
        line.Loop = k % 2 == 1;
        for (int vertex = 0; vertex < 5; ++vertex)
            line.Stations.push_back({vertex, "Station " + std::to_string(vertex + 1)});
        line.Trains = 99;
        line.Dwell = 0.2;
        file.Lines.push_back(line);
    }
    return file;
}

QImage LargeLineFileMap(const TLineFile& file)
{
    QImage map(file.MapWidth, file.MapHeight, QImage::Format_RGB32);
    map.fill(QColor(236, 230, 214));
    QPainter painter(&map);
    painter.setPen(QColor(210, 200, 180));
    for (int x = 0; x < map.width(); x += 50)
        painter.drawLine(x, 0, x, map.height());
    for (int y = 0; y < map.height(); y += 50)
        painter.drawLine(0, y, map.width(), y);
    return map;
}

TLargeLineFileRun::TLargeLineFileRun(double scale)
{
    const TLineFile file = LargeLineFile();
    Sim = StartLineFileSimulation(file);
    Frame = StartLineFileFrame(file, Sim);
    SetMap(Frame, DrawLinesOnMap(LargeLineFileMap(file), file));
    while (Sim.Lines.back().Launched < 99)
        AdvanceLineFileTick(Sim);
    ScaleFrame(Frame, scale);
    Draw(TScreen{});
}

void TLargeLineFileRun::Draw(const TScreen& screen)
{
    MarkLineFileTrains(Sim, Marks);
    DrawRames(Frame, Marks, screen);
    if (screen.ShowReadouts)
        screen.ShowReadouts(FormLineFileReadouts(Sim));
}

}  // namespace Mivel
