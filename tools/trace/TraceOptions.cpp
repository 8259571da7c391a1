#include "TraceOptions.h"

#include "Simulation.h"

#include <charconv>
#include <limits>

namespace {

std::optional<std::uint64_t> parseNumber(const std::string& text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::string TraceUsage()
{
    return "Usage: mivel-trace [OPTION]...\n"
           "Runs the metro line's simulation without a window and prints every running\n"
           "train after every tick as CSV: tick,beeps,train,seg,dir,x,y.\n"
           "\n"
           "Options:\n"
           "  --ticks N       run N ticks (1 to 4294967295; default 2000)\n"
           "  --train K       print only train K's rows (1 to 20)\n"
           "  --sens T        press \"Sens\" just before tick T; may be repeated\n"
           "  --readouts      print the panel's texts after the last tick instead of the rows\n"
           "  --frame FILE    save the last frame, as the window shows it, as PNG\n"
           "  --map FILE      the map to draw the frame on (default: the program's own)\n"
           "  --help          print this help and exit\n"
           "  --version       print the version and exit\n"
           "\n"
           "Exit status: 0 on success, 1 when a file cannot be read or written,\n"
           "2 on a bad option.\n";
}

TraceParse ParseTraceOptions(const std::vector<std::string>& args)
{
    TraceParse result;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "--version") {
            result.Options.Help = arg == "--help";
            result.Options.Version = arg == "--version";
            return result;
        }
    }

    TraceOptions& options = result.Options;
    std::vector<std::uint64_t> sens;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--readouts") {
            options.Readouts = true;
            continue;
        }
        const bool takesFile = name == "--frame" || name == "--map";
        if (!takesFile && name != "--ticks" && name != "--sens" && name != "--train") {
            result.Error = "unknown option '" + name + "'";
            return result;
        }
        if (i + 1 >= args.size()) {
            result.Error = name + " needs a value";
            return result;
        }
        const std::string& text = args[++i];
        if (takesFile) {
            if (text.empty()) {
                result.Error = name + " needs a file name";
                return result;
            }
            if (name == "--frame")
                options.FramePath = text;
            else
                options.MapPath = text;
            continue;
        }
        const std::optional<std::uint64_t> value = parseNumber(text);
        if (!value) {
            result.Error = name + " needs a whole number, not '" + text + "'";
            return result;
        }
        if (name == "--ticks") {
            if (*value < 1 || *value > std::numeric_limits<std::uint32_t>::max()) {
                result.Error = "--ticks " + text + " is out of range (1 to 4294967295)";
                return result;
            }
            options.Ticks = static_cast<std::uint32_t>(*value);
        } else if (name == "--sens") {
            sens.push_back(*value);
        } else {
            if (*value < 1 || *value > RameCount) {
                result.Error = "--train " + text + " is out of range (1 to 20)";
                return result;
            }
            options.Train = static_cast<int>(*value);
        }
    }

    // The map is only read to draw the frame.
    if (options.MapPath && options.FramePath.empty()) {
        result.Error = "--map is only used with --frame";
        return result;
    }

    // Checked once --ticks is known, wherever it stands on the line.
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
