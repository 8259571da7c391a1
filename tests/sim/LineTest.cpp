/*
 * Builds the line afresh in each test with BuildLine and compares the geometry stored in its
 * vertices with fixed numbers. Segments are numbered from 1 and vertices from 0, so the data of
 * segment s sits in Vertices[s - 1]. The last vertex starts no segment and keeps zeros.
 */
#include "line/Line.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mivel {

namespace {

TLine builtLine()
{
    TLine line;
    BuildLine(line);
    return line;
}

TEST(LineGeometry, SegmentLengthsTotalAndIntervalFollowFromTheVertices)
{
    const TLine line = builtLine();
    // Entry k is the length of the segment from vertex k to vertex k + 1. The fourteen real
    // lengths add up to the 915 expected below, so a changed vertex alters both.
    const int expectedLen[VertexCount] = {31, 40, 26, 38, 73, 35, 36, 90, 107, 37, 146, 50, 20, 186, 0};
    for (int k = 0; k < VertexCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(line.Vertices[k].Len, expectedLen[k]);
    }
    EXPECT_EQ(line.TotalLength, 915);
    EXPECT_EQ(line.TickInterval, 10);
}

struct SegmentLineCase {
    int segment;
    double a;
    double b;
    bool slopeSignBit;
};

class SegmentLine : public testing::TestWithParam<SegmentLineCase> {};

TEST_P(SegmentLine, SlopeAndInterceptAreStoredInTheSegmentsFirstVertex)
{
    const SegmentLineCase c = GetParam();
    const TLine line = builtLine();
    const TVertex& v = line.Vertices[c.segment - 1];
    EXPECT_NEAR(v.A, c.a, 1e-12);
    EXPECT_NEAR(v.B, c.b, 1e-9);
    // EXPECT_NEAR takes -0.0 and 0.0 as equal, so the sign bit needs a check of its own to tell
    // horizontal segments from vertical ones.
    EXPECT_EQ(std::signbit(v.A), c.slopeSignBit);
}

INSTANTIATE_TEST_SUITE_P(Line, SegmentLine, testing::Values(
    SegmentLineCase{2, 1.0, 437.0, false},
    SegmentLineCase{14, -131.0 / 132.0, 654.2803030303030, true},
    // Horizontal segments: 0 divided by a negative dx.
    SegmentLineCase{3, -0.0, 547.0, true},
    SegmentLineCase{7, -0.0, 420.0, true},
    SegmentLineCase{11, -0.0, 223.0, true},
    // Vertical segments are never divided: they keep zeros.
    SegmentLineCase{1, 0.0, 0.0, false},
    SegmentLineCase{5, 0.0, 0.0, false},
    SegmentLineCase{9, 0.0, 0.0, false},
    SegmentLineCase{13, 0.0, 0.0, false}));

TEST(LineGeometry, TheFarTerminusIsOnlyAnEndPoint)
{
    const TLine line = builtLine();
    const TVertex& end = line.Vertices[VertexCount - 1];
    EXPECT_EQ(end.X, 623);
    EXPECT_EQ(end.Y, 36);
    EXPECT_EQ(end.Len, 0);
    EXPECT_EQ(end.A, 0.0);
    EXPECT_EQ(end.B, 0.0);
}

}  // namespace

}  // namespace Mivel
