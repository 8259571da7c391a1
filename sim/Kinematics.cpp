#include "sim/Kinematics.h"

#include "sim/Numeric.h"

namespace Mivel {

namespace {

void Beep(const TSimulation& sim)
{
    if (sim.Beep)
        sim.Beep();
}

void Flip(TRame& train)
{
    train.Dir = static_cast<std::int8_t>(-train.Dir);
}

// A vertical segment followed upwards: above `top` the train is already on
// the next segment, below `bottom` still on the previous one.
void AssignVertical(TRame& train, double iy, std::uint8_t seg, double top, double bottom)
{
    train.Seg = seg;
    if (iy < top)
        train.Seg = seg + 1;
    if (iy > bottom)
        train.Seg = seg - 1;
}

void AssignSegment(const TSimulation& sim, TRame& train)
{
    const std::int64_t rx = Round(train.X);
    const double iy = Int(train.Y);

    if (rx == 82) {
        // The start terminus section: turn back above vertex 0, and signal
        // each departure below vertex 1.
        train.Seg = 1;
        if (iy < 488) {
            Flip(train);
            Beep(sim);
        }
        if (iy > 520) {
            train.Seg = 2;
            Beep(sim);
        }
    } else if (rx >= 83 && rx <= 110) {
        train.Seg = 2;
    } else if (rx >= 111 && rx <= 136) {
        train.Seg = 3;
    } else if (rx >= 137 && rx <= 161) {
        train.Seg = 4;
    } else if (rx == 162) {
        AssignVertical(train, iy, 5, 445, 520);
    } else if (rx >= 163 && rx <= 186) {
        train.Seg = 6;
    } else if (rx >= 187 && rx <= 222) {
        train.Seg = 7;
    } else if (rx >= 223 && rx <= 284) {
        train.Seg = 8;
    } else if (rx == 285) {
        AssignVertical(train, iy, 9, 248, 357);
    } else if (rx >= 286 && rx <= 311) {
        train.Seg = 10;
    } else if (rx >= 312 && rx <= 457) {
        train.Seg = 11;
    } else if (rx >= 458 && rx <= 490) {
        train.Seg = 12;
    } else if (rx == 491) {
        AssignVertical(train, iy, 13, 166, 187);
    } else if (rx >= 492 && rx <= 621) {
        train.Seg = 14;
        // The far terminus turns trains two pixels short of vertex 14.
        if (rx == 621)
            Flip(train);
    } else {
        // Off the line: nothing to follow, so keep signalling.
        Beep(sim);
    }
}

void MoveTrain(const TLine& line, TRame& train)
{
    const int s = train.Seg;
    if (s == 1) {
        train.Y = train.Dir == 1 ? train.Y + 1 : train.Y - 1;
    } else if (s == 5 || s == 9 || s == 13) {
        train.Y = train.Dir == 1 ? train.Y - 1 : train.Y + 1;
    } else if (s >= 2 && s <= SegmentCount) {
        const TVertex& near = line.Vertices[s - 1];
        const TVertex& far = line.Vertices[s];
        const std::int32_t dx = far.X - near.X;
        // Extended-precision intermediates, stored as doubles.
        if (dx != 0) {
            train.X = static_cast<double>(static_cast<long double>(train.X)
                                         + static_cast<long double>(dx * train.Dir)
                                               / static_cast<long double>(near.Len));
        }
        train.Y = static_cast<double>(static_cast<long double>(near.A) * static_cast<long double>(train.X)
                                     + static_cast<long double>(near.B));
    }
}

}  // namespace

void AssignSegments(TSimulation& sim)
{
    for (int i = 1; i <= sim.NRame; ++i) {
        if (sim.Rames[i].Active)
            AssignSegment(sim, sim.Rames[i]);
    }
}

void MoveRames(TSimulation& sim)
{
    for (int i = 1; i <= sim.NRame; ++i) {
        if (sim.Rames[i].Active)
            MoveTrain(sim.Line, sim.Rames[i]);
    }
}

}  // namespace Mivel
