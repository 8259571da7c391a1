#pragma once

#include "line/LineFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Mivel {

// The n-th code (from 0) a line without one may get: A to Z, then AA, AB …
// ZZ, AAA …
std::string DefaultLineCode(std::size_t n);

// Gives each line without a code the first default code that no line's code
// uses, in file order.
void GiveDefaultLineCodes(std::vector<TFileLine>& lines);

}  // namespace Mivel
