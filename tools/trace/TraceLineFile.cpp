/*
 * Steps a line file's simulation through RunTraceTicks, and finds the train that `--train` names
 * in such a file. Each tick advances the simulation before drawing, so `afterTick` sees a frame
 * that matches Sim().
 */
#include "tools/trace/TraceLineFile.h"

#include "tools/trace/TraceTicks.h"

#include <algorithm>

namespace Mivel {

TTraceLineFile::TTraceLineFile(const TTraceOptions& options, const TLineFile& file, const QImage& map)
    : Options(options)
    , Simulation(StartLineFileSimulation(file))
    , Drawing(!map.isNull())
{
    // Without a map the frame stays as default-built, and Run leaves it alone.
    if (Drawing)
        LineFileFrame = StartLineFileFrame(file, map);
}

bool TTraceLineFile::Run(const std::function<bool(std::uint64_t tick)>& afterTick)
{
    return RunTraceTicks(
        Options, [this] { ReverseLineFileTrains(Simulation); },
        [this] {
            AdvanceLineFileTick(Simulation);
            if (Drawing)
                DrawLineFileRames(LineFileFrame, Simulation, TScreen{});
        },
        afterTick);
}

TLineTrainFind FindLineTrain(const TLineFile& file, const TLineTrainChoice& choice)
{
    // Codes are compared exactly, case included: b3 does not find line B.
    const auto line = choice.Code.empty()
                          ? file.Lines.begin()
                          : std::find_if(file.Lines.begin(), file.Lines.end(),
                                         [&](const TFileLine& candidate) { return candidate.Code == choice.Code; });
    const std::string named = choice.Code + std::to_string(choice.Number);
    if (line == file.Lines.end())
        return {std::nullopt, "--train " + named + ": the line file has no line " + choice.Code};
    // With 4 trains on line B, B4 is found and B5 gets the error. The check comes before the cast
    // to int, which could otherwise turn a huge number into a small one.
    if (choice.Number > static_cast<std::uint64_t>(line->Trains))
        return {std::nullopt, "--train " + named + " is out of range: line " + line->Code + " has "
                                  + std::to_string(line->Trains) + (line->Trains == 1 ? " train" : " trains")};
    return {TLineTrainIndex{static_cast<std::size_t>(line - file.Lines.begin()), static_cast<int>(choice.Number)},
            {}};
}

}  // namespace Mivel
