#pragma once

#include "sim/LineFileSimulation.h"
#include "sim/Simulation.h"
#include "tools/trace/LineTrainFind.h"
#include "traffic/TrafficModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// A version-2 line file's trains in service after a tick, line by line in
// file order and by number, or the one `train` names:
// tick,clock,line,train,trip,seg,dir,x,y, the tick as the simulation counts
// it from its clock.
void PrintTimetableRows(TCsvWriter& out, const TLineFileSimulation& sim, const std::optional<TLineTrainIndex>& train);

// A CSV field as RFC 4180 has it: quoted, its quotes doubled, when it holds
// a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// The panel's texts, one "EditN=text" line each.
void PrintReadouts(const TTrafficModel& model);

}  // namespace Mivel
