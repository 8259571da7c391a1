/*
 * Resolves the train a `--train` option names into a line index and a number, handing back either
 * the train or an error text, so a caller tests `Train` before using it.
 */
#include "tools/trace/LineTrainFind.h"

#include <algorithm>
#include <cstdint>

namespace Mivel {

TLineTrainFind FindLineTrain(const TLineFile& file, const TLineTrainChoice& choice)
{
    // An empty code takes the first line; with no lines at all begin() equals end(), which the
    // check below turns into an error.
    const auto line = choice.Code.empty()
                          ? file.Lines.begin()
                          : std::find_if(file.Lines.begin(), file.Lines.end(),
                                         [&](const TFileLine& candidate) { return candidate.Code == choice.Code; });
    const std::string named = choice.Code + std::to_string(choice.Number);
    if (line == file.Lines.end())
        return {std::nullopt, "--train " + named + ": the line file has no line " + choice.Code};
    // Compared in 64 bits, before the number is narrowed to int. Zero passes here, so the choice
    // must already be numbered from 1, as ParseTraceOptions ensures.
    if (choice.Number > static_cast<std::uint64_t>(line->Trains))
        return {std::nullopt, "--train " + named + " is out of range: line " + line->Code + " has "
                                  + std::to_string(line->Trains) + (line->Trains == 1 ? " train" : " trains")};
    return {TLineTrainIndex{static_cast<std::size_t>(line - file.Lines.begin()), static_cast<int>(choice.Number)},
            {}};
}

}  // namespace Mivel
