/*
 * Runs the lines of a file tick by tick, in two ways. Headway trains carry state: StartService
 * makes them parked, RunHeadwayTick launches and moves them, and each position follows from the
 * last, so going back means starting over. Timetabled trips carry none: TrainsInService works out
 * their places from Tick whenever it is asked. AdvanceLineFileTick and JumpLineFileSimulation keep
 * TickCounter, which drives the launches, level with Tick once that is above 0.
 */
#include "sim/LineFileSimulation.h"

#include "sim/LoopWrap.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Mivel {

namespace {

// Rounds rather than truncates, since 0.29 * 100 comes out just under 29 as a double and would
// lose a tick.
std::uint32_t Ticks(double seconds)
{
    return static_cast<std::uint32_t>(std::round(seconds * TicksPerSecond));
}

TLineService StartService(const TFileLine& line, std::int32_t clock)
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
    // With trips, Trains stays empty and Launched stays 0, so the headway loops find no train to
    // move on the line.
    if (line.Trips.empty())
        service.Trains.resize(static_cast<std::size_t>(line.Trains));
    else
        service.Timetable = BuildTimetable(line, service.Path, clock);
    return service;
}

// The nearest stop point a step of v from s reaches, 0 < distance <= v, before
// any turn; on a loop the points repeat every length.
std::optional<double> StopReached(const TLineService& line, const TLineTrain& train)
{
    const double s = train.S;
    const double v = line.Step;
    const double length = line.Path.Length;
    std::optional<double> nearest;
    double nearestAhead = 0;
    // Without this, a train would be set down at each station it passes and lose the rest of its
    // step.
    if (line.Dwell == 0)
        return nearest;
    for (const int station : line.Stations) {
        const double p = line.Path.At[static_cast<std::size_t>(station)];
        if (train.Dir == 1) {
            // On a loop of length 100, a train at 99 with a step of 2 sees a station at 0.5 as
            // lying at 100.5, within 101, and is set to 0.5. The comparison with s is strict, or a
            // train whose wait is over would stop again where it stands.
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

bool OnTerminus(const TLineService& line, const TLineTrain& train)
{
    return !line.Path.Loop && (train.S == 0 || train.S == line.Path.Length);
}

// An open line's termini turn a train back; a step that ends beyond one is
// run back the other way, as many times as it takes.
void TurnAtTermini(const TLineService& line, TLineTrain& train)
{
    // Each pass takes one line length off the overshoot. With length 10, S = 23 becomes -3 heading
    // inbound, then 3 heading outbound.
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
    // A step that ends exactly on a terminus is not turned by the loop, yet the train must face
    // inward, as ReverseLineFileTrains leaves it alone there.
    if (train.S == length)
        train.Dir = -1;
    else if (train.S == 0)
        train.Dir = 1;
}


void MoveTrain(const TLineService& line, TLineTrain& train)
{
    // A train that stops at tick 10 with a dwell of 3 stands through ticks 11 to 13 and moves
    // again at 14.
    if (train.DwellLeft > 0) {
        --train.DwellLeft;
        return;
    }
    if (const std::optional<double> stop = StopReached(line, train)) {
        train.S = *stop;
        train.DwellLeft = line.Dwell;
        // The stop returns before TurnAtTermini, so a station on a terminus has to turn the train
        // here.
        if (OnTerminus(line, train))
            train.Dir = -train.Dir;
        return;
    }
    train.S = train.S + train.Dir * line.Step;
    if (line.Path.Loop)
        train.S = WrapRoundLoop(train.S, line.Path.Length);
    else
        TurnAtTermini(line, train);
}

void RunHeadwayTick(TLineFileSimulation& sim)
{
    ++sim.TickCounter;
    for (TLineService& line : sim.Lines) {
        // With a headway of 90 the first train leaves at tick 90, not 0, and moves within that
        // same tick.
        if (sim.TickCounter % line.Headway == 0 && line.Launched < static_cast<int>(line.Trains.size())) {
            line.Trains[static_cast<std::size_t>(line.Launched)] = {0, 1, 0, true};
            ++line.Launched;
        }
        for (int i = 0; i < line.Launched; ++i)
            MoveTrain(line, line.Trains[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

TLineFileSimulation StartLineFileSimulation(const TLineFile& file)
{
    TLineFileSimulation sim;
    sim.Clock = file.Clock;
    for (const TFileLine& line : file.Lines)
        sim.Lines.push_back(StartService(line, file.Clock));
    return sim;
}

bool RunsTimetable(const TLineService& line)
{
    return !line.Timetable.Trips.empty();
}

bool EveryLineRunsTimetable(const TLineFileSimulation& sim)
{
    return std::all_of(sim.Lines.begin(), sim.Lines.end(), RunsTimetable);
}

void AdvanceLineFileTick(TLineFileSimulation& sim)
{
    ++sim.Tick;
    if (sim.Tick >= 1)
        RunHeadwayTick(sim);
}

void JumpLineFileSimulation(TLineFileSimulation& sim, std::int64_t tick)
{
    const std::uint64_t headwayTick = tick > 0 ? static_cast<std::uint64_t>(tick) : 0;
    // Headway trains cannot be run backwards: from tick 500, a jump to 200 parks them all and
    // replays 200 ticks, forgetting any reversal, while a jump to 800 runs 300 more.
    if (headwayTick < sim.TickCounter) {
        for (TLineService& line : sim.Lines) {
            std::fill(line.Trains.begin(), line.Trains.end(), TLineTrain{});
            line.Launched = 0;
        }
        sim.TickCounter = 0;
    }
    if (!EveryLineRunsTimetable(sim)) {
        while (sim.TickCounter < headwayTick)
            RunHeadwayTick(sim);
    } else {
        sim.TickCounter = headwayTick;
    }
    sim.Tick = tick;
}

void ReverseLineFileTrains(TLineFileSimulation& sim)
{
    for (TLineService& line : sim.Lines) {
        for (int i = 0; i < line.Launched; ++i) {
            TLineTrain& train = line.Trains[static_cast<std::size_t>(i)];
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

std::string TrainName(const TLineFileSimulation& sim, const TLineService& line, int number)
{
    if (sim.Lines.size() == 1)
        return "Rame" + std::to_string(number);
    // Without the hyphen, train 13 of S1 and train 3 of S11 would both be S113.
    const bool endsInDigit = !line.Code.empty() && line.Code.back() >= '0' && line.Code.back() <= '9';
    return line.Code + (endsInDigit ? "-" : "") + std::to_string(number);
}

std::vector<TServiceTrain> TrainsInService(const TLineFileSimulation& sim, std::size_t line)
{
    const TLineService& service = sim.Lines[line];
    std::vector<TServiceTrain> trains;
    if (!RunsTimetable(service)) {
        trains.reserve(static_cast<std::size_t>(service.Launched));
        for (int i = 0; i < service.Launched; ++i) {
            const TLineTrain& train = service.Trains[static_cast<std::size_t>(i)];
            trains.push_back(
                {i + 1, {}, train.S, train.Dir, TrainSegment(service, train), TrainPoint(service, train)});
        }
        return trains;
    }
    const std::vector<std::uint32_t> trips = TripsInService(service.Timetable, sim.Tick);
    trains.reserve(trips.size());
    for (const std::uint32_t trip : trips) {
        const TTripState state = TripStateAt(service.Timetable, service.Path, trip, sim.Tick);
        trains.push_back({static_cast<int>(trip) + 1, service.Timetable.Trips[trip].Name, state.S, state.Dir,
                          SegmentAt(service.Path, state.S), PointAt(service.Path, state.S)});
    }
    return trains;
}

std::optional<std::int64_t> LastTripEnd(const TLineFileSimulation& sim)
{
    std::optional<std::int64_t> end;
    // Starting from the line's own departure rather than from 0 keeps ends that lie before tick 0:
    // -500 and -200 give -200.
    for (const TLineService& line : sim.Lines)
        if (RunsTimetable(line))
            end = std::max<std::int64_t>(end.value_or(line.Timetable.LastDeparture), line.Timetable.LastDeparture);
    return end;
}

std::int64_t ClockCentiseconds(const TLineFileSimulation& sim)
{
    // A tick is a hundredth of a second: with Clock at 28800, which is 08:00:00, tick 250 gives
    // 2880250, or 08:00:02.50. Nothing wraps at midnight.
    return static_cast<std::int64_t>(sim.Clock) * 100 + sim.Tick;
}

}  // namespace Mivel
