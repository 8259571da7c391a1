// Times reading an OpenStreetMap extract into the street map's geometry,
// the whole of it kept, against osmium-tool converting the same file to
// OPL, which reads every object and writes it out:
//   mivel-extractrate EXTRACT [RUNS]   (RUNS defaults to 5; best of them)
// Also gives the peak resident memory of our reading and what it kept.

#include "osm/ExtractReader.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// `osmium cat EXTRACT -f opl -o /dev/null`, in seconds; negative when it fails.
double OsmiumCat(const char* extract)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execlp("osmium", "osmium", "cat", extract, "-f", "opl", "-o", "/dev/null", "--overwrite",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return Seconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: mivel-extractrate EXTRACT [RUNS]\n");
        return 2;
    }
    const char* extract = argv[1];
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 5;
    const Mivel::TGeoBox world{-180, -90, 180, 90};

    // Taken in turn, so that the machine's other work weighs on both alike.
    double ours = 1e9;
    double theirs = 1e9;
    std::size_t areas = 0;
    std::size_t ways = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const Mivel::TStreetExtract read = Mivel::ReadStreetExtract(extract, world);
        ours = std::min(ours, Seconds(std::chrono::steady_clock::now() - start));
        if (!read.Map) {
            std::fprintf(stderr, "%s: %s\n", extract, read.Error.c_str());
            return 1;
        }
        areas = read.Map->Areas.size();
        ways = read.Map->Ways.size();
        const double seconds = OsmiumCat(extract);
        if (seconds < 0) {
            std::fprintf(stderr, "osmium cat %s failed (is osmium-tool installed?)\n", extract);
            return 1;
        }
        theirs = std::min(theirs, seconds);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s, best of %d runs:\n", extract, runs);
    std::printf("  read into the street map: %.3f s (%zu areas, %zu ways kept), peak resident %.1f MB\n", ours, areas,
                ways, static_cast<double>(usage.ru_maxrss) / 1024);
    std::printf("  osmium cat -f opl:        %.3f s\n", theirs);
    std::printf("  ratio: %.2f (goal at most 1.5)\n", ours / theirs);
    return 0;
}
