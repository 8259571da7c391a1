// How fast mivel-import-gtfs reads a large feed, and in how much memory: a
// feed of 20 rail routes and 2,000,000 stop times is generated in a
// temporary folder, and zipped; the tool imports each, as the day's
// timetable and as a summary (--headways), and the time, its peak resident
// memory and the rate in stop times a second are printed, beside the time
// `unzip -p` takes to inflate the zip, the floor of any import of it.
//
// Usage: mivel-importrate [STOP_TIMES [--keep]]   (default 2000000; --keep waits for Enter before the
// temporary folder, and the timetable written in it, are removed)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <cmath>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// Writes a synthetic GTFS feed as text files, packs them into a zip, then times child processes
// that read them. WriteFeed must have returned before Zip runs, since its streams are flushed and
// closed on return. Run starts one program and hands back a TRun; main uses it directly for unzip,
// whose time becomes the floor, and Measure uses it for the importer. Everything lives in one
// temporary folder that main owns, so the paths passed around hold until main returns. The
// declaration below lets Run pass this process's environment on to its children.
extern char** environ;

namespace {

constexpr int Routes = 20;
// Must stay at least 2: positions along a route are divided by this less one.
constexpr int StopsPerRoute = 25;
constexpr int ShapePointsPerRoute = 2000;
// The names must match the service_id rows written to calendar.txt, and their number the 4 in
// perRouteDirectionService. HOLIDAY has a zero for each weekday, so a quarter of the trips belong
// to a service that runs on no day.
const char* const Services[] = {"WEEK", "SAT", "SUN", "HOLIDAY"};

// Hours don't wrap at 24, as GTFS wants for trips running past midnight: 90000 gives 25:00:00.
std::string Clock(int seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// Route r runs straight across a city 30 km wide, at its own angle.
void StopPlace(int route, double along, double& lat, double& lon)
{
    // Half a turn shared among the routes, 9 degrees apart, so no two lie along the same line.
    const double angle = route * 3.14159265 / Routes;
    // The last term sways the route by about three waves. The spans 0.13 and 0.19 differ because a
    // degree of longitude at latitude 45 is about 0.7 of a degree of latitude.
    lat = 45.0 + 0.13 * (along - 0.5) * std::sin(angle) + 0.004 * std::sin(along * 20);
    lon = 5.0 + 0.19 * (along - 0.5) * std::cos(angle);
}

void WriteFeed(const std::string& folder, long stopTimes)
{
    std::ofstream(folder + "/agency.txt") << "agency_id,agency_name,agency_url,agency_timezone\nB,Bench Transit,"
                                             "http://bench,Europe/Paris\n";
    std::ofstream calendar(folder + "/calendar.txt");
    calendar << "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,end_date\n"
                "WEEK,1,1,1,1,1,0,0,20270101,20271231\nSAT,0,0,0,0,0,1,0,20270101,20271231\n"
                "SUN,0,0,0,0,0,0,1,20270101,20271231\nHOLIDAY,0,0,0,0,0,0,0,20270101,20271231\n";
    std::ofstream routes(folder + "/routes.txt");
    std::ofstream stops(folder + "/stops.txt");
    std::ofstream shapes(folder + "/shapes.txt");
    routes << "route_id,route_short_name,route_long_name,route_type,route_color\n";
    stops << "stop_id,stop_name,stop_lat,stop_lon\n";
    shapes << "shape_id,shape_pt_lat,shape_pt_lon,shape_pt_sequence\n";
    char row[160];
    for (int r = 0; r < Routes; ++r) {
        routes << "R" << r << ",M" << r << ",Line " << r << ",1,\n";
        for (int s = 0; s < StopsPerRoute; ++s) {
            double lat = 0;
            double lon = 0;
            // Runs from 0 at the first stop to 1 at the last. Stops and shape points share
            // StopPlace, so the stops lie on their route's curve.
            StopPlace(r, static_cast<double>(s) / (StopsPerRoute - 1), lat, lon);
            std::snprintf(row, sizeof row, "R%dS%d,Station %d of line %d,%.6f,%.6f\n", r, s, s, r, lat, lon);
            stops << row;
        }
        // Each direction has its own shape, the second traced from the far end, so that point
        // numbers rise the way the trains travel.
        for (int direction = 0; direction < 2; ++direction)
            for (int p = 0; p < ShapePointsPerRoute; ++p) {
                double lat = 0;
                double lon = 0;
                const double along = static_cast<double>(p) / (ShapePointsPerRoute - 1);
                StopPlace(r, direction == 0 ? along : 1 - along, lat, lon);
                std::snprintf(row, sizeof row, "SH%d_%d,%.6f,%.6f,%d\n", r, direction, lat, lon, p + 1);
                shapes << row;
            }
    }
    std::ofstream trips(folder + "/trips.txt");
    std::ofstream times(folder + "/stop_times.txt");
    trips << "route_id,service_id,trip_id,direction_id,shape_id\n";
    times << "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    const long tripCount = stopTimes / StopsPerRoute;
    // Rounded down: 2,000,000 stop times make 80,000 trips, 500 for each route, direction and
    // service. Below 4,000 stop times it is 0 and no trip is written.
    const long perRouteDirectionService = tripCount / (Routes * 2 * 4);
    long written = 0;
    for (const char* service : Services)
        for (int r = 0; r < Routes; ++r)
            for (int direction = 0; direction < 2; ++direction)
                for (long k = 0; k < perRouteDirectionService; ++k) {
                    // Service, route, direction and k together make the id unique, as in
                    // WEEK-3-1-42.
                    const std::string trip = std::string(service) + "-" + std::to_string(r) + "-"
                                             + std::to_string(direction) + "-" + std::to_string(k);
                    trips << "R" << r << "," << service << "," << trip << "," << direction << ",SH" << r << "_"
                          << direction << "\n";
                    // From 05:00 on, a departure every 90 s, past midnight.
                    int now = 5 * 3600 + static_cast<int>(k) * 90;
                    for (int s = 0; s < StopsPerRoute; ++s) {
                        // The way back visits stops 24 down to 0, while stop_sequence still rises
                        // from 1.
                        const int stop = direction == 0 ? s : StopsPerRoute - 1 - s;
                        // Trains wait 25 s at stops between the ends and run 95 s from one to the
                        // next. The first trip leaves at 05:00:00, stands at its second stop from
                        // 05:01:35 to 05:02:00 and ends at 05:47:35.
                        const int departure = s == 0 || s + 1 == StopsPerRoute ? now : now + 25;
                        times << trip << ',' << Clock(now) << ',' << Clock(departure) << ",R" << r << 'S' << stop
                              << ',' << s + 1 << '\n';
                        now = departure + 95;
                        ++written;
                    }
                }
    std::printf("feed: %ld trips, %ld stop times, %d shape points\n", tripCount, written,
                Routes * 2 * ShapePointsPerRoute);
}

bool Zip(const std::string& folder, const std::string& path)
{
    int error = 0;
    // Truncating starts from an empty archive even if the path exists.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const char* name : {"agency.txt", "calendar.txt", "routes.txt", "stops.txt", "shapes.txt", "trips.txt",
                             "stop_times.txt"}) {
        // Start 0 and length -1 take the whole file. The entry is added under its bare name, so
        // the files sit at the root of the zip.
        zip_source_t* source = zip_source_file(archive, (folder + "/" + name).c_str(), 0, -1);
        if (!source || zip_file_add(archive, name, source, 0) < 0)
            return false;
    }
    // libzip reads and compresses the sources here, so the files must still exist and a failure to
    // read them shows up now.
    return zip_close(archive) == 0;
}

// Runs the program to its end, its output to /dev/null unless `keepOutput`;
// its wall time in seconds and peak resident memory in MB.
struct TRun {
    // Stays -1 when the program can't be started or is ended by a signal.
    int Status = -1;
    double Seconds = 0;
    double PeakMegabytes = 0;
};

// Takes the arguments by value because argv points into these strings, which must stay unchanged
// until the spawn.
TRun Run(std::vector<std::string> arguments, bool keepOutput)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 alone is redirected, so the child's error messages still show.
    if (!keepOutput)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    TRun run;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        // Gives the usage of this one child; getrusage for children would give the highest peak
        // among those already waited for.
        wait4(child, &status, 0, &usage);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Linux counts ru_maxrss in kilobytes.
        run.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    }
    run.Seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// A floor of 0 means there is nothing to compare with, and the ratio is left out.
void Measure(const char* label, const std::string& feed, const std::string& out, long stopTimes, bool headways,
             double floor)
{
    std::vector<std::string> arguments{MIVEL_IMPORT_GTFS, feed, "-o", out};
    if (headways)
        arguments.emplace_back("--headways");
    const TRun run = Run(arguments, false);
    std::printf("%-7s %-9s exit %d  %.2f s", label, headways ? "summary" : "timetable", run.Status, run.Seconds);
    if (floor > 0)
        std::printf(" (%.1f x unzip)", run.Seconds / floor);
    std::printf("  peak RSS %.0f MB  %.2f million stop times a second\n", run.PeakMegabytes,
                static_cast<double>(stopTimes) / run.Seconds / 1e6);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const long stopTimes = argc > 1 ? std::atol(argv[1]) : 2000000;
    QTemporaryDir dir;
    const std::string folder = dir.filePath(QStringLiteral("feed")).toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    WriteFeed(folder, stopTimes);
    const std::string zip = dir.filePath(QStringLiteral("feed.zip")).toStdString();
    if (!Zip(folder, zip)) {
        std::fprintf(stderr, "the feed cannot be zipped\n");
        return 1;
    }
    // Inflates to standard output, which is discarded, so no time goes on writing files.
    const TRun unzip = Run({"unzip", "-p", zip}, false);
    const double floor = unzip.Status == 0 ? unzip.Seconds : 0;
    if (floor > 0)
        std::printf("unzip -p FEED.zip > /dev/null: %.2f s\n", floor);
    else
        std::printf("unzip -p could not be run: no floor to compare with\n");
    const std::string out = dir.filePath(QStringLiteral("day.mivel.json")).toStdString();
    // The timetable last, so that the file left is one.
    for (const bool headways : {true, false}) {
        Measure("folder", folder, out, stopTimes, headways, 0);
        Measure("zip", zip, out, stopTimes, headways, floor);
    }
    std::printf("timetable written: %s, %lld bytes\n", out.c_str(),
                static_cast<long long>(QFileInfo(QString::fromStdString(out)).size()));
    if (argc > 2 && std::string(argv[2]) == "--keep") {
        std::printf("kept until Enter, to open in the window\n");
        // The prompt may sit in the buffer when output is piped, so it is flushed before the wait.
        std::fflush(stdout);
        std::getchar();
    }
    return 0;
}
