/*
 * Turns a line code and a train number into an index into a line file's lines, or into an error
 * that repeats the choice in the form it is typed.
 */
#include "tools/trace/LineTrainFind.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace Mivel {

TLineTrainFind FindLineTrain(const TLineFile& file, const TLineTrainChoice& choice)
{
    const auto line = choice.Code.empty()
                          ? file.Lines.begin()
                          : std::find_if(file.Lines.begin(), file.Lines.end(),
                                         [&](const TFileLine& candidate) { return candidate.Code == choice.Code; });
    // The hyphen keeps the two apart: code S1 with train 12 reads S1-12, while B with 3 reads B3.
    const bool endsInDigit = !choice.Code.empty() && std::isdigit(static_cast<unsigned char>(choice.Code.back()));
    const std::string named = choice.Code + (endsInDigit ? "-" : "") + std::to_string(choice.Number);
    if (line == file.Lines.end())
        return {std::nullopt, "--train " + named + ": the line file has no line " + choice.Code};
    // A timetabled line's trip k is its train k.
    const std::uint64_t trains = line->Trips.empty() ? static_cast<std::uint64_t>(line->Trains) : line->Trips.size();
    // Trains are numbered from 1, so the count of trains is itself the last valid number;
    // ParseTraceOptions has already refused 0.
    if (choice.Number > trains)
        return {std::nullopt, "--train " + named + " is out of range: line " + line->Code + " has "
                                  + std::to_string(trains) + (trains == 1 ? " train" : " trains")};
    return {TLineTrainIndex{static_cast<std::size_t>(line - file.Lines.begin()), static_cast<int>(choice.Number)},
            {}};
}

}  // namespace Mivel
