#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mivel {

// What --video encodes into, told by the file name's extension.
enum class TVideoFormat { Mp4, WebM, Gif };

// What --chart draws into, told by the file name's extension.
enum class TChartFormat { Png, Svg };

// A line file's train that --train names: its line's code, empty for the
// first line, and its number within the line, from 1.
struct TLineTrainChoice {
    std::string Code;
    std::uint64_t Number = 0;
    friend bool operator==(const TLineTrainChoice&, const TLineTrainChoice&) = default;
};

struct TTraceOptions {
    bool Help = false;                       // print the usage and nothing else
    bool Version = false;                    // print the version and nothing else
    std::uint32_t Ticks = 2000;
    std::vector<std::uint32_t> SensTicks;    // "Sens" pressed just before each
    std::optional<int> Train;                // print only this train's rows
    std::string LinePath;                    // run this line file instead of the city line, if set
    std::optional<TLineTrainChoice> LineTrain;  // with LinePath: print only this train's rows
    std::optional<std::int32_t> From;        // with LinePath: start at this time of day, in seconds
    bool Readouts = false;                   // print the panel's texts instead of the rows
    std::string FramePath;                   // save the last frame as PNG here, if set
    std::optional<std::string> MapPath;      // map to draw on; default: the usual search
    std::string VideoPath;                   // encode the frames into this video, if set
    TVideoFormat Video = TVideoFormat::Mp4;  // of VideoPath
    std::string FramesDir;                   // write the frames as numbered PNGs here, if set
    bool Force = false;                      // remove the frames FramesDir already holds
    std::uint32_t Every = 1;                 // a frame after every Every-th tick
    std::optional<double> Fps;               // video frame rate; default: real time, 100 / Every
    std::string ChartPath;                   // draw the time–distance chart of the run here, if set
    TChartFormat Chart = TChartFormat::Png;  // of ChartPath
    int ChartWidth = 1200;
    int ChartHeight = 600;
    std::string ChartLine;                   // with LinePath: the code of the line charted; empty for the first
};

// The sides a chart may have, in pixels.
inline constexpr int ChartSideMin = 200;
inline constexpr int ChartSideMax = 8000;

struct TTraceParse {
    TTraceOptions Options;
    std::string Error;  // empty when the arguments are good
};

// Parses the arguments after the program name. --help or --version
// anywhere wins over everything else on the line, errors included.
TTraceParse ParseTraceOptions(const std::vector<std::string>& args);

// What --help prints.
std::string TraceUsage();

}  // namespace Mivel
