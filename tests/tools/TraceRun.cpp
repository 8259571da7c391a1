/*
 * Runs the trace tool through the shell, with its two output streams sent to separate temporary
 * files that are read back as strings for the tests to check. The file names carry the process id,
 * so test processes running side by side do not overwrite each other. Runs within one process
 * reuse the same two names and must follow one another.
 */
#include "tests/tools/TraceRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Mivel {

namespace {

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TraceRun RunTrace(const std::string& arguments)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = "mivel-trace-test-" + std::to_string(::getpid());
    const auto outPath = dir / (stem + ".out");
    const auto errPath = dir / (stem + ".err");
    const std::string command = std::string(MIVEL_TRACE) + " " + arguments + " >" + outPath.string()
                                + " 2>" + errPath.string();
    TraceRun run;
    const int raw = std::system(command.c_str());
    // -1 marks a run that did not exit normally; real exit statuses are 0 to 255.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

std::string ShellQuoted(const std::string& text)
{
    // Nothing can be escaped inside single quotes, so each quote in the text closes the word, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    // A final newline adds no empty line: "a\nb\n" gives two lines.
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

}  // namespace Mivel
