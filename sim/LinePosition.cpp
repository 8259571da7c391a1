#include "sim/LinePosition.h"

#include "sim/Numeric.h"

namespace Mivel {

namespace {

// The rounded x values the segment rules place on a segment.
constexpr std::int64_t FirstLineX = 82;
constexpr std::int64_t LastLineX = 621;

bool AboveStartTerminus(const TLine& line, const TRame& train)
{
    return train.Seg == 1 && train.Y < line.Vertices[0].Y;
}

// Inbound within one step above vertex 0: the next tick turns it back.
bool TurningAtStartTerminus(const TLine& line, const TRame& train)
{
    return train.Dir != 1 && Int(train.Y) == line.Vertices[0].Y - 1;
}

double LengthBefore(const TLine& line, int segment)
{
    double length = 0.0;
    for (int k = 0; k < segment - 1; ++k)
        length += line.Vertices[k].Len;
    return length;
}

// The part of segment s covered, in units of its Len.
double PartCovered(const TLine& line, const TRame& train)
{
    const TVertex& near = line.Vertices[train.Seg - 1];
    const TVertex& far = line.Vertices[train.Seg];
    const double fraction = far.X != near.X ? (train.X - near.X) / (far.X - near.X)
                                            : (train.Y - near.Y) / (far.Y - near.Y);
    return fraction * near.Len;
}

}  // namespace

TLinePosition LocateCityTrain(const TLine& line, const TRame& train)
{
    const std::int64_t rx = Round(train.X);
    if (train.Seg < 1 || train.Seg > SegmentCount || rx < FirstLineX || rx > LastLineX)
        return {};

    double fromStart = 0.0;
    if (AboveStartTerminus(line, train)) {
        if (!TurningAtStartTerminus(line, train))
            return {};
    } else {
        fromStart = LengthBefore(line, train.Seg) + PartCovered(line, train);
    }
    const double toNextTerminus = train.Dir == 1 ? line.TotalLength - fromStart : fromStart;
    return {true, fromStart, toNextTerminus};
}

}  // namespace Mivel
