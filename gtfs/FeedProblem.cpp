/*
 * Counts a problem even when it is not kept: the 101st brings Total() to 101 while Kept() stays at
 * 100.
 */
#include "gtfs/FeedProblem.h"

namespace Mivel {

void TFeedProblems::Add(TFeedProblemKind kind, std::string file, long line, std::vector<std::string> values)
{
    ++Count;
    if (Problems.size() < MaxKept)
        Problems.push_back({kind, std::move(file), line, std::move(values)});
}

}  // namespace Mivel
