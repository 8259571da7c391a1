#pragma once

#include "line/LineFile.h"
#include "line/LinePath.h"
#include "linefile/LineFileProblem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Mivel {

// The rules version 2 adds, as parts of the one check of a line file: how
// many lines and which codes the file's version allows, the clock and day,
// and each line's trips. Times in a problem's values are written "HH:MM:SS".

// Every problem of those rules in a whole model, in file order. A line's
// code may still be empty, to be given by default. The model cannot tell a
// field left out from one given its default, so HeadwayWithTrips is found
// here for a value other than the default; a reader, which knows what the
// file holds, refuses the field itself.
std::vector<TLineFileProblem> CheckTimetables(const TLineFile& file);

// A time of the service day, 0 to 47:59:59, as seconds.
bool InServiceDay(std::int32_t seconds);

// A line's number of trips, under "trips" at `tripsPath`.
void CheckTripCount(std::size_t count, const std::string& tripsPath, TProblemList& problems);

// One trip of `line`, whose path is `path`: its stops enough, its dir, its
// stations the line's and along its way, its times in order.
void CheckTrip(const TFileLine& line, const TLinePath& path, const TTrip& trip, const std::string& tripPath,
               TProblemList& problems);

}  // namespace Mivel
