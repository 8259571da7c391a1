#include "sim/Kinematics.h"

#include "sim/Numeric.h"

namespace Mivel {

namespace {

void beep(const TSimulation& sim)
{
    if (sim.Beep)
        sim.Beep();
}

void flip(TRame& rame)
{
    rame.Dir = static_cast<std::int8_t>(-rame.Dir);
}

// A vertical segment followed upwards: above `top` the train is already on
// the next segment, below `bottom` still on the previous one.
void assignVertical(TRame& rame, double iy, std::uint8_t seg, double top, double bottom)
{
    rame.Seg = seg;
    if (iy < top)
        rame.Seg = seg + 1;
    if (iy > bottom)
        rame.Seg = seg - 1;
}

void assignSegment(const TSimulation& sim, TRame& rame)
{
    const std::int64_t rx = Round(rame.X);
    const double iy = Int(rame.Y);

    if (rx == 82) {
        // The start terminus section: turn back above vertex 0, and signal
        // each departure below vertex 1.
        rame.Seg = 1;
        if (iy < 488) {
            flip(rame);
            beep(sim);
        }
        if (iy > 520) {
            rame.Seg = 2;
            beep(sim);
        }
    } else if (rx >= 83 && rx <= 110) {
        rame.Seg = 2;
    } else if (rx >= 111 && rx <= 136) {
        rame.Seg = 3;
    } else if (rx >= 137 && rx <= 161) {
        rame.Seg = 4;
    } else if (rx == 162) {
        assignVertical(rame, iy, 5, 445, 520);
    } else if (rx >= 163 && rx <= 186) {
        rame.Seg = 6;
    } else if (rx >= 187 && rx <= 222) {
        rame.Seg = 7;
    } else if (rx >= 223 && rx <= 284) {
        rame.Seg = 8;
    } else if (rx == 285) {
        assignVertical(rame, iy, 9, 248, 357);
    } else if (rx >= 286 && rx <= 311) {
        rame.Seg = 10;
    } else if (rx >= 312 && rx <= 457) {
        rame.Seg = 11;
    } else if (rx >= 458 && rx <= 490) {
        rame.Seg = 12;
    } else if (rx == 491) {
        assignVertical(rame, iy, 13, 166, 187);
    } else if (rx >= 492 && rx <= 621) {
        rame.Seg = 14;
        // The far terminus turns trains two pixels short of vertex 14.
        if (rx == 621)
            flip(rame);
    } else {
        // Off the line: nothing to follow, so keep signalling.
        beep(sim);
    }
}

void moveRame(const TLine& line, TRame& rame)
{
    const int s = rame.Seg;
    if (s == 1) {
        rame.Y = rame.Dir == 1 ? rame.Y + 1 : rame.Y - 1;
    } else if (s == 5 || s == 9 || s == 13) {
        rame.Y = rame.Dir == 1 ? rame.Y - 1 : rame.Y + 1;
    } else if (s >= 2 && s <= SegmentCount) {
        const TVertex& near = line.Vertices[s - 1];
        const TVertex& far = line.Vertices[s];
        const std::int32_t dx = far.X - near.X;
        // Extended-precision intermediates, stored as doubles.
        if (dx != 0) {
            rame.X = static_cast<double>(static_cast<long double>(rame.X)
                                         + static_cast<long double>(dx * rame.Dir)
                                               / static_cast<long double>(near.Len));
        }
        rame.Y = static_cast<double>(static_cast<long double>(near.A) * static_cast<long double>(rame.X)
                                     + static_cast<long double>(near.B));
    }
}

}  // namespace

void AssignSegments(TSimulation& sim)
{
    for (int i = 1; i <= sim.NRame; ++i) {
        if (sim.Rames[i].Active)
            assignSegment(sim, sim.Rames[i]);
    }
}

void MoveRames(TSimulation& sim)
{
    for (int i = 1; i <= sim.NRame; ++i) {
        if (sim.Rames[i].Active)
            moveRame(sim.Line, sim.Rames[i]);
    }
}

}  // namespace Mivel
