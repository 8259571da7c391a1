/*
 * Runs the trains of a line file tick by tick. StartLineFileSimulation turns the file's speeds and
 * times into per-tick amounts, and AdvanceLineFileTick then launches trains and moves those
 * launched. A train's place is one number, S, its distance along the line's path, with Dir as 1 or
 * -1; points and segments are worked out from S on request. In a line's Trains the first Launched
 * entries are running and the rest still wait.
 */
#include "sim/LineFileSimulation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Mivel {

namespace {

// Rounds to the nearest tick, so a short enough time becomes 0. For a dwell that means no stops; a
// headway must not come out as 0, because AdvanceLineFileTick divides by it.
std::uint32_t Ticks(double seconds)
{
    return static_cast<std::uint32_t>(std::round(seconds * TicksPerSecond));
}

TLineService StartService(const TFileLine& line)
{
    TLineService service;
    service.Code = line.Code;
    service.Path = BuildLinePath(line.Vertices, line.Loop);
    service.Step = line.Speed / TicksPerSecond;
    service.Headway = Ticks(line.Headway);
    service.Dwell = Ticks(line.Dwell);
    for (const TStation& station : line.Stations)
        service.Stations.push_back(station.Vertex);
    std::sort(service.Stations.begin(), service.Stations.end());
    // Room for the whole fleet is made at once; launching later fills the entries in order.
    service.Trains.resize(static_cast<std::size_t>(line.Trains));
    return service;
}

// The nearest stop point a step of v from s reaches, 0 < distance <= v, before
// any turn; on a loop the points repeat every length.
std::optional<double> StopReached(const TLineService& line, const TLineTrain& train)
{
    // The distance must be above 0, or a train whose dwell has ended would be caught again by the
    // station it stands on.
    const double s = train.S;
    const double v = line.Step;
    const double length = line.Path.Length;
    std::optional<double> nearest;
    double nearestAhead = 0;
    if (line.Dwell == 0)
        return nearest;
    for (const int station : line.Stations) {
        const double p = line.Path.At[static_cast<std::size_t>(station)];
        if (train.Dir == 1) {
            // On a loop of length 100, a train at 98 with a step of 5 sees the station at 1 as
            // 101, within its reach of 103. The result is `p`, not `ahead`, so S stays within the
            // path.
            const double ahead = p > s || !line.Path.Loop ? p : p + length;
            if (ahead > s && ahead <= s + v && (!nearest || ahead < nearestAhead)) {
                nearest = p;
                nearestAhead = ahead;
            }
        } else {
            const double behind = p < s || !line.Path.Loop ? p : p - length;
            if (behind < s && behind >= s - v && (!nearest || behind > nearestAhead)) {
                nearest = p;
                nearestAhead = behind;
            }
        }
    }
    return nearest;
}

// The comparison is exact: a train a fraction away from an end is still under way.
bool OnTerminus(const TLineService& line, const TLineTrain& train)
{
    return !line.Path.Loop && (train.S == 0 || train.S == line.Path.Length);
}

// An open line's termini turn a train back; a step that ends beyond one is
// run back the other way, as many times as it takes.
void TurnAtTermini(const TLineService& line, TLineTrain& train)
{
    // With a length of 10, an S of 23 becomes -3 and then 3, heading forwards again. The length
    // must be above 0 for the loop to end.
    const double length = line.Path.Length;
    for (;;) {
        if (train.S > length) {
            train.S = 2 * length - train.S;
            train.Dir = -1;
        } else if (train.S < 0) {
            train.S = -train.S;
            train.Dir = 1;
        } else {
            break;
        }
    }
    // A train exactly on an end is not touched by the loop, so it is pointed inwards here.
    if (train.S == length)
        train.Dir = -1;
    else if (train.S == 0)
        train.Dir = 1;
}

void WrapRound(const TLineService& line, TLineTrain& train)
{
    const double length = line.Path.Length;
    // Keeps S from 0 up to but not including the length. This order matters: adding the length to
    // a tiny negative S can round to the length itself, which the second loop brings to 0.
    while (train.S < 0)
        train.S += length;
    while (train.S >= length)
        train.S -= length;
}

void MoveTrain(const TLineService& line, TLineTrain& train)
{
    // With a dwell of 3, a train arriving on tick 10 stands through ticks 11 to 13 and moves on
    // tick 14. The rest of the arriving step is given up.
    if (train.DwellLeft > 0) {
        --train.DwellLeft;
        return;
    }
    if (const std::optional<double> stop = StopReached(line, train)) {
        train.S = *stop;
        train.DwellLeft = line.Dwell;
        // Turned on arrival, so that Dir already points inwards while the train waits.
        if (OnTerminus(line, train))
            train.Dir = -train.Dir;
        return;
    }
    train.S = train.S + train.Dir * line.Step;
    if (line.Path.Loop)
        WrapRound(line, train);
    else
        TurnAtTermini(line, train);
}

}  // namespace

TLineFileSimulation StartLineFileSimulation(const TLineFile& file)
{
    TLineFileSimulation sim;
    for (const TFileLine& line : file.Lines)
        sim.Lines.push_back(StartService(line));
    return sim;
}

void AdvanceLineFileTick(TLineFileSimulation& sim)
{
    ++sim.TickCounter;
    for (TLineService& line : sim.Lines) {
        // Counting from 0 with a headway of 50, three trains leave on ticks 50, 100 and 150. A new
        // train also makes its first move in the tick that launches it.
        if (sim.TickCounter % line.Headway == 0 && line.Launched < static_cast<int>(line.Trains.size())) {
            line.Trains[static_cast<std::size_t>(line.Launched)] = {0, 1, 0, true};
            ++line.Launched;
        }
        for (int i = 0; i < line.Launched; ++i)
            MoveTrain(line, line.Trains[static_cast<std::size_t>(i)]);
    }
}

void ReverseLineFileTrains(TLineFileSimulation& sim)
{
    for (TLineService& line : sim.Lines) {
        for (int i = 0; i < line.Launched; ++i) {
            TLineTrain& train = line.Trains[static_cast<std::size_t>(i)];
            // A train on a terminus already points inwards, and flipping it would send it off the
            // end. A waiting train keeps the rest of its dwell.
            if (!OnTerminus(line, train))
                train.Dir = -train.Dir;
        }
    }
}

TMapPoint TrainPoint(const TLineService& line, const TLineTrain& train)
{
    return PointAt(line.Path, train.S);
}

int TrainSegment(const TLineService& line, const TLineTrain& train)
{
    return SegmentAt(line.Path, train.S);
}

// Train 3 is "Rame3" when there is a single line; with several, the line's code tells them apart,
// as in "A3".
std::string TrainName(const TLineFileSimulation& sim, const TLineService& line, int number)
{
    return (sim.Lines.size() == 1 ? std::string("Rame") : line.Code) + std::to_string(number);
}

}  // namespace Mivel
