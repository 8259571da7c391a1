/*
 * Builds the day from one generator with a fixed seed, handed from line to line, so adding,
 * dropping or reordering a draw changes what is drawn after it. Each line first gets its zigzag of
 * stations, then its trips: the hour weights set when a trip starts, and random runs and dwells
 * carry it from stop to stop.
 */
#include "bench/sim/DayOfTrips.h"

#include "line/LineCodes.h"

#include <array>
#include <random>
#include <string>

namespace Mivel {

namespace {

constexpr int StationCount = 40;
constexpr int StopsPerTrip = 20;
constexpr int FirstHour = 5;
// How many trips start in each hour from 05:00, relative to one another.
constexpr std::array<double, 20> HourWeights{1, 3, 7, 8, 4, 2, 2, 2, 2, 2, 3, 5, 7, 6, 3, 2, 1.5, 1, 1, 0.5};

// The start time, in seconds, of the trip at `share` (0 to 1) of the day's
// trips, by the hours' weights.
std::int32_t StartAt(double share)
{
    double total = 0;
    for (const double weight : HourWeights)
        total += weight;
    // The weights add up to 63. A share of 0.5 is 31.5 of them: 31 lie before 14:00 and that hour
    // has 2, so the trip starts a quarter into it, about 14:15.
    double before = 0;
    for (std::size_t hour = 0; hour < HourWeights.size(); ++hour) {
        const double upTo = before + HourWeights[hour] / total;
        // The last hour also takes a share that rounding leaves past its end. Its times run beyond
        // 24 * 3600, not back to 0.
        if (share < upTo || hour + 1 == HourWeights.size()) {
            const double within = (share - before) / (upTo - before);
            return static_cast<std::int32_t>((FirstHour + static_cast<double>(hour) + within) * 3600);
        }
        before = upTo;
    }
    return FirstHour * 3600;
}

TFileLine MakeLine(int index, int trips, std::mt19937& random)
{
    TFileLine line;
    line.Name = "Line " + std::to_string(index + 1);
    line.Loop = index % 2 == 1;
    // A zigzag across the map, a station at every vertex.
    const double top = 40 + 140.0 * index;
    for (int k = 0; k < StationCount; ++k) {
        line.Vertices.push_back({100 + 95.0 * k, top + (k % 2 == 0 ? 0 : 100)});
        line.Stations.push_back({k, "Station " + std::to_string(k + 1)});
    }
    std::uniform_int_distribution<int> firstStation(0, StationCount - 1);
    std::uniform_int_distribution<int> run(60, 120);
    std::uniform_int_distribution<int> dwell(15, 40);
    line.Trips.reserve(static_cast<std::size_t>(trips));
    for (int j = 0; j < trips; ++j) {
        TTrip trip;
        trip.Name = std::to_string(1000 + j);
        const bool outbound = j % 2 == 0;
        int station = firstStation(random);
        // Trips on an open line must not pass its ends: outbound ones start at stations 0 to 20,
        // the others at 39 down to 19, leaving room for 20 stops.
        if (!line.Loop)
            station = outbound ? station % (StationCount - StopsPerTrip + 1)
                               : StationCount - 1 - station % (StationCount - StopsPerTrip + 1);
        else
            trip.Dir = outbound ? 1 : -1;
        std::int32_t time = StartAt((j + 0.5) / trips);
        trip.Stops.reserve(StopsPerTrip);
        for (int k = 0; k < StopsPerTrip; ++k) {
            const std::int32_t leaves = time + (k + 1 < StopsPerTrip ? dwell(random) : 0);
            trip.Stops.push_back({station, time, leaves});
            time = leaves + run(random);
            // Adding StationCount keeps the remainder from going negative: backwards from 0 leads
            // to 39.
            station = (station + (outbound ? 1 : -1) + StationCount) % StationCount;
        }
        line.Trips.push_back(std::move(trip));
    }
    return line;
}

}  // namespace

TLineFile DayOfTrips(int lines, int tripsPerLine)
{
    TLineFile file;
    file.Version = 2;
    file.Name = "A day of trips";
    file.MapWidth = 4000;
    file.MapHeight = 3000;
    std::mt19937 random(30);
    for (int i = 0; i < lines; ++i)
        file.Lines.push_back(MakeLine(i, tripsPerLine, random));
    GiveDefaultLineCodes(file.Lines);
    return file;
}

}  // namespace Mivel
