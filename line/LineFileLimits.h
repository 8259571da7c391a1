#pragma once

#include <cstddef>
#include <string_view>

namespace Mivel {

// What a line file's values may be, as the reader checks them and the editor
// keeps them.
inline constexpr int LineFileVersion = 1;
inline constexpr std::size_t MaxLines = 26;  // one code letter each, when none is given
inline constexpr int MaxTrains = 99;
inline constexpr double MinHeadway = 0.01;  // so that a launch comes every tick at most
inline constexpr double MaxSeconds = 3600;  // headway and dwell
inline constexpr double MaxSpeed = 10000;   // above 0
inline constexpr std::size_t MaxCodeLength = 3;
// A train may step up to a hundred pixels a tick and is run back at the
// termini, or round a loop, as often as a step needs: a path of a pixel or
// more keeps that to a hundred turns a tick.
inline constexpr double MinPathLength = 1;
inline constexpr int MaxMapSide = 16384;

// The least number of vertices a finished line has.
constexpr std::size_t LeastVertices(bool loop)
{
    return loop ? 3 : 2;
}

// What version 2, the version of timetables, allows beyond version 1.
inline constexpr int TimetableVersion = 2;
inline constexpr std::size_t MaxTimetableLines = 500;
inline constexpr std::size_t MaxTimetableCodeLength = 4;
inline constexpr std::size_t MaxTrips = 100000;  // a line's
inline constexpr std::size_t LeastTripStops = 2;
inline constexpr int MaxClockHours = 47;  // a service day's times run on past midnight
// A day of a large network is tens of megabytes of JSON; version 1 stays at 16 MiB.
inline constexpr long long MaxTimetableFileBytes = 256LL << 20;

constexpr std::size_t MaxLinesIn(int version)
{
    return version >= TimetableVersion ? MaxTimetableLines : MaxLines;
}

// One to three letters, A-Z and a-z; from version 2, one to four letters and
// digits.
constexpr bool IsLineCode(std::string_view code, int version = LineFileVersion)
{
    const bool digits = version >= TimetableVersion;
    if (code.empty() || code.size() > (digits ? MaxTimetableCodeLength : MaxCodeLength))
        return false;
    for (const char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (digits && c >= '0' && c <= '9')))
            return false;
    return true;
}

}  // namespace Mivel
