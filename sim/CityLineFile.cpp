/*
 * Builds the fixed city line and copies its vertices and running figures into a line file holding
 * that single line, converting ticks to seconds on the way.
 */
#include "sim/CityLineFile.h"

#include "line/Line.h"
#include "sim/LineFileSimulation.h"
#include "sim/Simulation.h"

namespace Mivel {

TLineFile CityLineFile(const std::string& name, const std::string& lineName, const std::string& mapPath,
                       int mapWidth, int mapHeight)
{
    TLine city;
    BuildLine(city);
    TFileLine line;
    line.Name = lineName;
    line.Code = "A";
    line.Colour = LineColour;
    for (const TVertex& vertex : city.Vertices)
        line.Vertices.push_back({static_cast<double>(vertex.X), static_cast<double>(vertex.Y)});
    // Train TrainTableSize never leaves.
    line.Trains = TrainTableSize - 1;
    // TicksPerSecond is a double, so the quotient keeps its fraction: 90 ticks give 0.9 s, which
    // StartService rounds back to 90.
    line.Headway = LaunchPeriod / TicksPerSecond;
    // A train moves one unit of its segment's length a tick.
    line.Speed = TicksPerSecond;
    TLineFile file;
    file.Name = name;
    file.MapPath = mapPath;
    file.MapWidth = mapWidth;
    file.MapHeight = mapHeight;
    file.Lines.push_back(std::move(line));
    return file;
}

}  // namespace Mivel
