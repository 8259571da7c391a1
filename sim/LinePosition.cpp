#include "sim/LinePosition.h"

#include "sim/Numeric.h"

namespace Mivel {

namespace {

// The rounded x values the segment rules place on a segment.
constexpr std::int64_t FirstLineX = 82;
constexpr std::int64_t LastLineX = 621;

bool aboveStartTerminus(const TLine& line, const TRame& rame)
{
    return rame.Seg == 1 && rame.Y < line.Vertices[0].Y;
}

// Inbound within one step above vertex 0: the next tick turns it back.
bool turningAtStartTerminus(const TLine& line, const TRame& rame)
{
    return rame.Dir != 1 && Int(rame.Y) == line.Vertices[0].Y - 1;
}

double lengthBefore(const TLine& line, int segment)
{
    double length = 0.0;
    for (int k = 0; k < segment - 1; ++k)
        length += line.Vertices[k].Len;
    return length;
}

// The part of segment s covered, in units of its Len.
double partCovered(const TLine& line, const TRame& rame)
{
    const TVertex& near = line.Vertices[rame.Seg - 1];
    const TVertex& far = line.Vertices[rame.Seg];
    const double fraction = far.X != near.X ? (rame.X - near.X) / (far.X - near.X)
                                            : (rame.Y - near.Y) / (far.Y - near.Y);
    return fraction * near.Len;
}

}  // namespace

TLinePosition LocateRame(const TLine& line, const TRame& rame)
{
    const std::int64_t rx = Round(rame.X);
    if (rame.Seg < 1 || rame.Seg > SegmentCount || rx < FirstLineX || rx > LastLineX)
        return {};

    double fromStart = 0.0;
    if (aboveStartTerminus(line, rame)) {
        if (!turningAtStartTerminus(line, rame))
            return {};
    } else {
        fromStart = lengthBefore(line, rame.Seg) + partCovered(line, rame);
    }
    const double toNextTerminus = rame.Dir == 1 ? line.TotalLength - fromStart : fromStart;
    return {true, fromStart, toNextTerminus};
}

}  // namespace Mivel
