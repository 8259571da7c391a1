#pragma once

#include "sim/LineFileSimulation.h"
#include "sim/Simulation.h"
#include "tools/trace/LineTrainFind.h"
#include "traffic/TrafficModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Mivel {

// CSV rows gathered in a buffer and written to stdout in large pieces.
class TCsvWriter {
public:
    ~TCsvWriter() { Flush(); }

    void Text(const char* s) { Buffer += s; }
    void Text(const std::string& s) { Buffer += s; }
    void Integer(long long value);
    // Shortest form that reads back as the same double.
    void Real(double value);
    void EndRow();
    void Flush();

private:
    std::string Buffer;
};

// The city line's running trains after a tick, or the one `train` names:
// tick,beeps,train,seg,dir,x,y.
void PrintRows(TCsvWriter& out, const TSimulation& sim, std::uint64_t tick, long long beeps,
               const std::optional<int>& only);

// A line file's running trains after a tick in file order, or the one
// `train` names: tick,line,train,seg,dir,x,y, the line by its code.
void PrintLineFileRows(TCsvWriter& out, const TLineFileSimulation& sim, std::uint64_t tick,
                       const std::optional<TLineTrainIndex>& train);

// The panel's texts, one "EditN=text" line each.
void PrintReadouts(const TTrafficModel& model);

}  // namespace Mivel
