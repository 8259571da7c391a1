/*
 * Makes up codes for the lines that have none, counting in letters and stepping over codes already
 * taken.
 */
#include "line/LineCodes.h"

#include <algorithm>
#include <set>

namespace Mivel {

std::string DefaultLineCode(std::size_t n)
{
    // Bijective base 26: after the one-letter codes come the two-letter ones.
    std::string code;
    ++n;
    while (n > 0) {
        // The step down lets A stand for 1 rather than 0: n = 26 becomes 27, which gives A, and
        // the 1 left over gives A again, so AA.
        --n;
        code.push_back(static_cast<char>('A' + n % 26));
        n /= 26;
    }
    std::reverse(code.begin(), code.end());
    return code;
}

void GiveDefaultLineCodes(std::vector<TFileLine>& lines)
{
    std::set<std::string> used;
    for (const TFileLine& line : lines)
        if (!line.Code.empty())
            used.insert(line.Code);
    std::size_t next = 0;
    for (TFileLine& line : lines) {
        while (line.Code.empty()) {
            std::string code = DefaultLineCode(next++);
            if (used.insert(code).second)
                line.Code = std::move(code);
        }
    }
}

}  // namespace Mivel
