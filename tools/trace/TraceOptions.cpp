/*
 * Turns the command line into TTraceOptions or one error message, and holds the help text.
 * ParseTraceOptions first looks for --help and --version, then reads the options in the order
 * given, with the small parsers above it turning values into numbers, formats or a train. Checks
 * that depend on more than one option wait until the loop is over, so the options may come in any
 * order. The first problem found ends the parse; Options may then be partly filled, so Error has
 * to be looked at before Options is used.
 */
#include "tools/trace/TraceOptions.h"

#include "line/ClockTime.h"
#include "sim/Simulation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

namespace Mivel {

namespace {

// Accepts digits and nothing else: std::from_chars skips no spaces and takes no sign for an
// unsigned type, and for 12x `ptr` stops short of `end`. A value past 64 bits comes back as an
// error, not wrapped, so 18446744073709551615 is read and 18446744073709551616 refused.
std::optional<std::uint64_t> ParseNumber(const std::string& text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// A finite number above zero, as plain decimal or exponent notation.
std::optional<double> ParsePositive(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // For a double, from_chars also reads inf and nan, which isfinite() turns away; 1e400 fails
    // earlier, as out of range, and 2.5e1 gives 25.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// Goes by the name's last extension, in upper or lower case: run.old.MP4 is an MP4. A name that is
// only .mp4 has no extension to std::filesystem and gives nothing.
std::optional<TVideoFormat> VideoFormatOf(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower() is undefined for negative values other than EOF, and char may be signed, hence the
    // cast through unsigned char.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".mp4")
        return TVideoFormat::Mp4;
    if (extension == ".webm")
        return TVideoFormat::WebM;
    if (extension == ".gif")
        return TVideoFormat::Gif;
    return std::nullopt;
}

std::optional<TChartFormat> ChartFormatOf(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".png")
        return TChartFormat::Png;
    if (extension == ".svg")
        return TChartFormat::Svg;
    return std::nullopt;
}

// "1200x600": each side a whole number within the chart's limits.
bool ParseChartSize(const std::string& text, int& width, int& height)
{
    // Splits at the first x: 1200x600x2 leaves 600x2 for the height, which ParseNumber refuses.
    const std::size_t times = text.find_first_of("xX");
    if (times == std::string::npos)
        return false;
    const std::optional<std::uint64_t> w = ParseNumber(text.substr(0, times));
    const std::optional<std::uint64_t> h = ParseNumber(text.substr(times + 1));
    const auto fits = [](std::uint64_t side) { return side >= ChartSideMin && side <= ChartSideMax; };
    // The two presence tests come first, as `fits` reads the values. Nothing is written to `width`
    // or `height` until both sides pass, so a refused text leaves them as they were.
    if (!w || !h || !fits(*w) || !fits(*h))
        return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// "3" or "B3": up to three letters, then a whole number; or "S1-12", as a
// code that ends in a digit names its trains: one to four letters and
// digits, a hyphen, the number.
std::optional<TLineTrainChoice> ParseLineTrain(const std::string& text)
{
    // The last hyphen splits code from number. In A-B-3 the code would be A-B, which the
    // alphanumeric test refuses; in -3 it would be empty, which is refused as well.
    const std::size_t hyphen = text.rfind('-');
    if (hyphen != std::string::npos) {
        const std::string code = text.substr(0, hyphen);
        const std::optional<std::uint64_t> number = ParseNumber(text.substr(hyphen + 1));
        const bool alphanumeric = std::all_of(code.begin(), code.end(),
                                              [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
        if (code.empty() || code.size() > 4 || !alphanumeric || !number)
            return std::nullopt;
        return TLineTrainChoice{code, *number};
    }
    // Counts the leading letters; the rest has to be the number. B3 gives B and 3. A bare 3 gives
    // an empty code, which FindLineTrain takes as the first line. S12 gives train 12 of line S,
    // never train 2 of S1.
    const std::size_t letters = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); })
        - text.begin());
    // When the text is all letters, as in B, substr() gives an empty text and ParseNumber refuses
    // it. Four letters need the hyphen: ABCD5 is refused below, while ABCD-5 is read above.
    const std::optional<std::uint64_t> number = ParseNumber(text.substr(letters));
    if (letters > 3 || !number)
        return std::nullopt;
    return TLineTrainChoice{text.substr(0, letters), *number};
}

}  // namespace

// The ranges and defaults here are typed out, while the checks use TrainTableSize, ChartSideMin,
// ChartSideMax and the limit of 32 bits; a change to one of those has to be copied here by hand.
std::string TraceUsage()
{
    return "Usage: mivel-trace [OPTION]...\n"
           "Runs the metro line's simulation without a window and prints every running\n"
           "train after every tick as CSV: tick,beeps,train,seg,dir,x,y. With --line, runs\n"
           "a line file's lines instead and prints tick,line,train,seg,dir,x,y: the line's\n"
           "code and the train's number within it. A file of version 2 prints\n"
           "tick,clock,line,train,trip,seg,dir,x,y: the time of day, HH:MM:SS.cc, and the\n"
           "trip's name, empty for a train of a line without trips.\n"
           "\n"
           "Options:\n"
           "  --ticks N       run N ticks (1 to 4294967295; default 2000)\n"
           "  --train K       print only train K's rows (1 to 20); with --line, train K of\n"
           "                  the first line, or a line's code and a number: B3 is train 3\n"
           "                  of line B, and S1-12 train 12 of line S1, whose code ends\n"
           "                  in a digit\n"
           "  --sens T        press \"Sens\" just before tick T; may be repeated\n"
           "  --from H:MM:SS  with --line, a file of version 2: start at this time of day\n"
           "                  (hours 0 to 47), its tick counted from the file's clock\n"
           "  --readouts      print the panel's texts after the last tick instead of the rows\n"
           "  --frame FILE    save the last frame, as the window shows it, as PNG\n"
           "  --video OUT     encode the frames, drawn as for --frame, into the video OUT\n"
           "                  with ffmpeg; OUT's extension sets the format: .mp4 (H.264,\n"
           "                  yuv420p, an odd width or height padded by one pixel),\n"
           "                  .webm (VP9) or .gif (a palette made in a first pass)\n"
           "  --frames DIR    write the frames as DIR/frame-000001.png, frame-000002.png...;\n"
           "                  DIR is made if missing, but not its parent, and must hold no\n"
           "                  frames of an earlier run\n"
           "  --force         with --frames, first remove the frames DIR holds\n"
           "                  (frame-NNNNNN.png), and nothing else\n"
           "  --every K       take a frame after every K-th tick (default 1), so there are\n"
           "                  as many frames as K goes into --ticks\n"
           "  --fps F         the video's frame rate (default 100 / K: real time; a GIF\n"
           "                  plays in real time from --every 2, as players slow down\n"
           "                  shorter frames)\n"
           "  --map FILE      the map to draw the frames on (default: the program's own);\n"
           "                  not with --line, as a line file names its map\n"
           "  --line FILE     run the line file FILE (see line-files.md) instead of the\n"
           "                  city line: every output above works with it, and its frames\n"
           "                  are its map with its lines and every line's trains\n"
           "  --chart OUT     draw the time-distance chart of the whole run, tick 0 to\n"
           "                  --ticks, as the window's G shows it live: each train's\n"
           "                  distance along its line against time, the stations as grey\n"
           "                  lines across; OUT's extension sets the format: .png, or\n"
           "                  .svg (vectors, a path for each piece of each trace)\n"
           "  --chart-size WxH  the chart's size in pixels (default 1200x600; each side\n"
           "                  from 200 to 8000)\n"
           "  --chart-line CODE  with --line, chart the line of this code (default: the\n"
           "                  first line)\n"
           "  --help          print this help and exit\n"
           "  --version       print the version and exit\n"
           "\n"
           "Exit status: 0 on success, 1 when a file cannot be read or written, the\n"
           "folder of --frames holds frames, or ffmpeg is missing or fails, 2 on a bad\n"
           "option or a bad line file (each of its problems on a line of its own).\n";
}

// Each round of the main loop consumes one option, with its value if it takes one. A single-valued
// option given twice keeps its last value, while --sens collects them all.
TTraceParse ParseTraceOptions(const std::vector<std::string>& args)
{
    TTraceParse result;
    // Help and version win over anything else on the line, even a mistake, and the first of the
    // two counts. Values are looked at too, so --frame --help asks for help.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "--version") {
            result.Options.Help = arg == "--help";
            result.Options.Version = arg == "--version";
            return result;
        }
    }

    TTraceOptions& options = result.Options;
    // Kept at full width until the range check against --ticks, so that a large value is refused
    // and not cut down to 32 bits.
    std::vector<std::uint64_t> sens;
    // Empty unless the option was given, which options.Every, with its default of 1, could not
    // tell.
    std::optional<std::uint64_t> every;
    std::optional<std::string> train;  // read once it is known whether a line file runs
    // Tells a size typed in from the default one, even when both are 1200x600.
    bool chartSize = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--readouts") {
            options.Readouts = true;
            continue;
        }
        if (name == "--force") {
            options.Force = true;
            continue;
        }
        const bool takesFile = name == "--frame" || name == "--map" || name == "--video" || name == "--line"
                               || name == "--chart";
        const bool takesNumber = name == "--ticks" || name == "--sens" || name == "--train" || name == "--every";
        const bool takesText = name == "--frames" || name == "--fps" || name == "--chart-size" || name == "--chart-line"
                               || name == "--from";
        // The three lists above decide whether a value is read, so a new option with a value must
        // be named in one of them as well as handled below.
        if (!takesFile && !takesNumber && !takesText) {
            result.Error = "unknown option '" + name + "'";
            return result;
        }
        if (i + 1 >= args.size()) {
            result.Error = name + " needs a value";
            return result;
        }
        // Steps over the value, so the next round starts at the next option. The value is taken as
        // it is, even one that begins with hyphens: --frame --force names a file --force and does
        // not set Force.
        const std::string& text = args[++i];
        if (name == "--frames") {
            if (text.empty()) {
                result.Error = "--frames needs a folder name";
                return result;
            }
            options.FramesDir = text;
            continue;
        }
        if (name == "--chart-size") {
            if (!ParseChartSize(text, options.ChartWidth, options.ChartHeight)) {
                result.Error = "--chart-size needs a width and a height as in 1200x600, each from "
                               + std::to_string(ChartSideMin) + " to " + std::to_string(ChartSideMax) + ", not '"
                               + text + "'";
                return result;
            }
            chartSize = true;
            continue;
        }
        if (name == "--chart-line") {
            if (text.empty()) {
                result.Error = "--chart-line needs a line's code";
                return result;
            }
            options.ChartLine = text;
            continue;
        }
        if (name == "--from") {
            options.From = ParseClockTime(text);
            if (!options.From) {
                result.Error = "--from needs a time of day as H:MM:SS, hours 0 to 47, not '" + text + "'";
                return result;
            }
            continue;
        }
        if (name == "--fps") {
            const std::optional<double> fps = ParsePositive(text);
            if (!fps) {
                result.Error = "--fps needs a number above 0, not '" + text + "'";
                return result;
            }
            options.Fps = fps;
            continue;
        }
        if (takesFile) {
            if (text.empty()) {
                result.Error = name + " needs a file name";
                return result;
            }
            if (name == "--frame") {
                options.FramePath = text;
            } else if (name == "--map") {
                options.MapPath = text;
            } else if (name == "--line") {
                options.LinePath = text;
            } else if (name == "--chart") {
                // The format follows from the name, so a wrong ending is refused here, before a
                // simulation starts.
                const std::optional<TChartFormat> format = ChartFormatOf(text);
                if (!format) {
                    result.Error = "--chart " + text + ": the name must end in .png or .svg";
                    return result;
                }
                options.ChartPath = text;
                options.Chart = *format;
            } else {
                const std::optional<TVideoFormat> format = VideoFormatOf(text);
                if (!format) {
                    result.Error = "--video " + text + ": the name must end in .mp4, .webm or .gif";
                    return result;
                }
                options.VideoPath = text;
                options.Video = *format;
            }
            continue;
        }
        // Kept as text, since a --line further on changes how it is read: B3 is good with a line
        // file and an error without.
        if (name == "--train") {
            train = text;
            continue;
        }
        // What is left takes a whole number: --ticks, --sens or --every, the last of them falling
        // to the final else.
        const std::optional<std::uint64_t> value = ParseNumber(text);
        if (!value) {
            result.Error = name + " needs a whole number, not '" + text + "'";
            return result;
        }
        if (name == "--ticks") {
            // The upper bound is the largest 32-bit value, so the cast below loses nothing.
            if (*value < 1 || *value > std::numeric_limits<std::uint32_t>::max()) {
                result.Error = "--ticks " + text + " is out of range (1 to 4294967295)";
                return result;
            }
            options.Ticks = static_cast<std::uint32_t>(*value);
        } else if (name == "--sens") {
            sens.push_back(*value);
        } else {
            every = *value;
        }
    }

    // A line file's trains are only known once it is read.
    if (train && options.LinePath.empty()) {
        const std::optional<std::uint64_t> value = ParseNumber(*train);
        if (!value) {
            result.Error = "--train needs a whole number, not '" + *train + "'";
            return result;
        }
        if (*value < 1 || *value > TrainTableSize) {
            result.Error = "--train " + *train + " is out of range (1 to 20)";
            return result;
        }
        options.Train = static_cast<int>(*value);
    } else if (train) {
        // Only the form and the lower bound can be checked here; FindLineTrain checks the code and
        // the upper bound against the file.
        options.LineTrain = ParseLineTrain(*train);
        if (!options.LineTrain) {
            result.Error = "--train needs a train's number, alone or after its line's code as in B3, not '"
                           + *train + "'";
            return result;
        }
        if (options.LineTrain->Number < 1) {
            result.Error = "--train " + *train + " is out of range (trains are numbered from 1)";
            return result;
        }
    }

    // An empty path stands for an option not given, which holds because the loop refuses empty
    // values for these.
    const bool video = !options.VideoPath.empty();
    const bool frames = !options.FramesDir.empty();
    // From here on the options are checked against each other, and the first clash is the one
    // reported: with --from and --map both misused, the message is about --from.
    if (options.From && options.LinePath.empty()) {
        result.Error = "--from is only used with --line: the city line keeps no clock";
        return result;
    }
    if (options.MapPath && !options.LinePath.empty()) {
        result.Error = "--map cannot be used with --line: the line file names its map";
        return result;
    }
    // The map is only read to draw the frames.
    if (options.MapPath && options.FramePath.empty() && !video && !frames) {
        result.Error = "--map is only used with --frame, --video or --frames";
        return result;
    }
    if (video && frames) {
        result.Error = "--video and --frames cannot be used together";
        return result;
    }
    if (options.Force && !frames) {
        result.Error = "--force is only used with --frames";
        return result;
    }
    if (every && !video && !frames) {
        result.Error = "--every is only used with --video or --frames";
        return result;
    }
    if (options.Fps && !video) {
        result.Error = "--fps is only used with --video";
        return result;
    }
    const bool chart = !options.ChartPath.empty();
    if (chartSize && !chart) {
        result.Error = "--chart-size is only used with --chart";
        return result;
    }
    if (!options.ChartLine.empty() && !chart) {
        result.Error = "--chart-line is only used with --chart";
        return result;
    }
    if (!options.ChartLine.empty() && options.LinePath.empty()) {
        result.Error = "--chart-line is only used with --line: the city line is one line";
        return result;
    }

    // Checked once --ticks is known, wherever it stands on the line.
    if (every) {
        // K may not pass the tick count, so at least one frame is taken: 2000 ticks with K 300
        // give 6 frames, after ticks 300 to 1800, while K 2001 is refused.
        if (*every < 1 || *every > options.Ticks) {
            result.Error = "--every " + std::to_string(*every) + " is out of range (1 to "
                           + std::to_string(options.Ticks) + ")";
            return result;
        }
        options.Every = static_cast<std::uint32_t>(*every);
    }
    // A press comes just before its tick, so the last value with an effect is --ticks itself: with
    // 500 ticks, 500 is kept and 501 refused. Order and repeats stay as typed.
    for (const std::uint64_t tick : sens) {
        if (tick < 1 || tick > options.Ticks) {
            result.Error = "--sens " + std::to_string(tick) + " is out of range (1 to "
                           + std::to_string(options.Ticks) + ")";
            return result;
        }
        options.SensTicks.push_back(static_cast<std::uint32_t>(tick));
    }
    return result;
}

}  // namespace Mivel
