#pragma once

#include <string>
#include <vector>

namespace Mivel {

// What a run of the trace tool printed.
struct TraceRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the trace tool with `arguments` (already shell-quoted as needed).
TraceRun RunTrace(const std::string& arguments);

// What the tool printed, a line each.
std::vector<std::string> Lines(const std::string& text);

// `text` as one word for the shell, whatever it holds.
std::string ShellQuoted(const std::string& text);

}  // namespace Mivel
