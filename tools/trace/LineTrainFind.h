#pragma once

#include "line/LineFile.h"
#include "tools/trace/TraceOptions.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Mivel {

// A train of a line file: its line's index in the file and its number.
struct TLineTrainIndex {
    std::size_t Line = 0;
    int Number = 0;
};

// The train `choice` names in `file`, or why there is none: a line the file
// lacks, or a number beyond the line's trains.
struct TLineTrainFind {
    std::optional<TLineTrainIndex> Train;
    std::string Error;
};
TLineTrainFind FindLineTrain(const TLineFile& file, const TLineTrainChoice& choice);

}  // namespace Mivel
