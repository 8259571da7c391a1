// Runs the simulation headless and prints every running train after every
// tick as CSV, for checking paths against expected figures.

#include "Simulation.h"
#include "TraceOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class CsvWriter {
public:
    ~CsvWriter() { flush(); }

    void text(const char* s) { buffer_ += s; }
    void integer(long long value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        buffer_.append(digits, end);
    }
    // Shortest form that reads back as the same double.
    void real(double value)
    {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        buffer_.append(digits, end);
    }
    void endRow()
    {
        buffer_ += '\n';
        if (buffer_.size() > 1 << 16)
            flush();
    }
    void flush()
    {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        buffer_.clear();
    }

private:
    std::string buffer_;
};

}  // namespace

int main(int argc, char** argv)
{
    const TraceParse parse = ParseTraceOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parse.Error.empty()) {
        std::fprintf(stderr, "mivel-trace: %s\n", parse.Error.c_str());
        return 2;
    }
    const TraceOptions& options = parse.Options;
    std::vector<std::uint32_t> sens = options.SensTicks;
    std::sort(sens.begin(), sens.end());

    TSimulation sim;
    long long beeps = 0;
    sim.Beep = [&beeps] { ++beeps; };
    sim.NRame = 1;
    BuildLine(sim.Line);
    InitRames(sim);

    CsvWriter out;
    out.text("tick,beeps,train,seg,dir,x,y\n");
    auto nextSens = sens.begin();
    for (std::uint64_t tick = 1; tick <= options.Ticks; ++tick) {
        for (; nextSens != sens.end() && *nextSens == tick; ++nextSens)
            ReverseRames(sim);
        beeps = 0;
        AdvanceTick(sim);
        for (int i = 1; i <= RameCount; ++i) {
            const TRame& rame = sim.Rames[i];
            if (!rame.Active || (options.Train && *options.Train != i))
                continue;
            out.integer(static_cast<long long>(tick));
            out.text(",");
            out.integer(beeps);
            out.text(",");
            out.integer(i);
            out.text(",");
            out.integer(rame.Seg);
            out.text(",");
            out.integer(rame.Dir);
            out.text(",");
            out.real(rame.X);
            out.text(",");
            out.real(rame.Y);
            out.endRow();
        }
    }
    return 0;
}
