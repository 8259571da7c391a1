// How the import's time grows with a shape's points: one route of five
// stops along a shape of N points, the points in a straight line or
// zigzagging 11 m either side of it, as a noisy tracker records a track.
// Each run reads the feed from memory and makes its line file.

#include "gtfs/FeedImport.h"
#include "gtfs/MemoryFeed.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int Stops = 5;
// A shape 20 km long, east to west; 0.0001 degree of latitude is 11 m.
constexpr double Lat = 45.0;
constexpr double FirstLon = 5.0;
constexpr double SpanLon = 0.25;
constexpr double ZigzagLat = 0.0001;

Mivel::TMemoryFeed ShapeFeed(long points, bool zigzag)
{
    std::map<std::string, std::string, std::less<>> files;
    files["agency.txt"] = "agency_name\nBench\n";
    files["calendar.txt"] = "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,end_date\n"
                            "W,1,1,1,1,1,1,1,20270101,20271231\n";
    files["routes.txt"] = "route_id,route_short_name,route_long_name,route_type\nR,A,Line,1\n";
    files["trips.txt"] = "route_id,service_id,trip_id,shape_id\nR,W,t1,SH\nR,W,t2,SH\n";
    std::string stops = "stop_id,stop_name,stop_lat,stop_lon\n";
    std::string times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    char row[120];
    for (int s = 0; s < Stops; ++s) {
        std::snprintf(row, sizeof row, "S%d,Stop %d,%.6f,%.6f\n", s, s, Lat, FirstLon + SpanLon * s / (Stops - 1));
        stops += row;
        for (int trip = 1; trip <= 2; ++trip) {
            const int minute = (trip - 1) * 10 + s * 3;
            std::snprintf(row, sizeof row, "t%d,08:%02d:00,08:%02d:00,S%d,%d\n", trip, minute, minute, s, s + 1);
            times += row;
        }
    }
    std::string shape = "shape_id,shape_pt_lat,shape_pt_lon,shape_pt_sequence\n";
    shape.reserve(static_cast<std::size_t>(points) * 40);
    for (long p = 0; p < points; ++p) {
        const double side = zigzag ? (p % 2 == 0 ? ZigzagLat : -ZigzagLat) : 0;
        std::snprintf(row, sizeof row, "SH,%.7f,%.7f,%ld\n", Lat + side,
                      FirstLon + SpanLon * static_cast<double>(p) / static_cast<double>(points - 1), p + 1);
        shape += row;
    }
    files["stops.txt"] = stops;
    files["stop_times.txt"] = times;
    files["shapes.txt"] = shape;
    return Mivel::TMemoryFeed(std::move(files));
}

void Import(benchmark::State& state, bool zigzag)
{
    Mivel::TMemoryFeed feed = ShapeFeed(state.range(0), zigzag);
    for (auto _ : state) {
        const Mivel::TFeedImport import = Mivel::ImportFeed(feed, {});
        if (!import.File)
            state.SkipWithError("the feed is refused");
        benchmark::DoNotOptimize(import.File);
    }
    state.SetComplexityN(state.range(0));
}

void StraightShape(benchmark::State& state)
{
    Import(state, false);
}

void ZigzagShape(benchmark::State& state)
{
    Import(state, true);
}

}  // namespace

BENCHMARK(StraightShape)->Arg(100000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ZigzagShape)->Arg(100000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
