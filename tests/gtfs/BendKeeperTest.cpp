// The farthest point between two of a path, found through hulls, is the one
// a plain scan finds, on paths whose hulls are small, large and full of ties.

#include "gtfs/BendKeeper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <random>
#include <vector>

namespace Mivel {

namespace {

// The first point of the greatest distance, as Douglas-Peucker scans.
TBendKeeper::TFarthest ScannedFarthest(const std::vector<TPlanePoint>& points, std::size_t first, std::size_t last)
{
    const TPlanePoint& a = points[first];
    const double dx = points[last].X - a.X;
    const double dy = points[last].Y - a.Y;
    const double length = std::hypot(dx, dy);
    TBendKeeper::TFarthest best;
    for (std::size_t k = first + 1; k < last; ++k) {
        const TPlanePoint& p = points[k];
        const double d = length > 0 ? std::abs((p.X - a.X) * dy - (p.Y - a.Y) * dx) / length
                                    : std::hypot(p.X - a.X, p.Y - a.Y);
        if (d > best.Distance)
            best = {k, d};
    }
    return best;
}

struct TPathCase {
    const char* Name;
    std::function<TPlanePoint(std::size_t, std::mt19937&)> Point;
};

void PrintTo(const TPathCase& path, std::ostream* out)
{
    *out << path.Name;
}

class FarthestPoint : public testing::TestWithParam<TPathCase> {};

TEST_P(FarthestPoint, IsTheOneAScanFinds)
{
    constexpr std::size_t Count = 5000;
    std::mt19937 random(29);
    std::vector<TPlanePoint> points;
    for (std::size_t k = 0; k < Count; ++k)
        points.push_back(GetParam().Point(k, random));
    TBendKeeper keeper(points);
    std::uniform_int_distribution<std::size_t> anywhere(0, Count - 1);
    // Enough asking for the tree to be built, then ranges long and short.
    for (int query = 0; query < 3000; ++query) {
        std::size_t first = anywhere(random);
        std::size_t last = anywhere(random);
        if (first > last)
            std::swap(first, last);
        if (query < 40) {
            first = 0;
            last = Count - 1;
        }
        const TBendKeeper::TFarthest expected = ScannedFarthest(points, first, last);
        const TBendKeeper::TFarthest found = keeper.Farthest(first, last);
        ASSERT_EQ(found.Index, expected.Index) << first << " to " << last;
        ASSERT_EQ(found.Distance, expected.Distance) << first << " to " << last;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FarthestPoint,
    testing::Values(
        // A shape as trackers record one: a walk of metre-sized steps.
        TPathCase{"RandomWalk",
                  [x = 0.0, y = 0.0](std::size_t, std::mt19937& random) mutable {
                      std::normal_distribution<double> step(1, 3);
                      x += step(random);
                      y += step(random) - 1;
                      return TPlanePoint{x, y};
                  }},
        // Every point on the hull.
        TPathCase{"Arc",
                  [](std::size_t k, std::mt19937&) {
                      const double angle = static_cast<double>(k) * 1e-4;
                      return TPlanePoint{5e5 + 1e4 * std::cos(angle), 5e6 + 1e4 * std::sin(angle)};
                  }},
        // Points either side of a line, each side's at one height: ties.
        TPathCase{"Zigzag",
                  [](std::size_t k, std::mt19937&) {
                      return TPlanePoint{5e5 + static_cast<double>(k) * 3.7, k % 2 == 0 ? 5e6 + 11 : 5e6 - 11};
                  }},
        // The path comes back on itself, points repeated.
        TPathCase{"ThereAndBack", [](std::size_t k, std::mt19937&) {
                      const double along = static_cast<double>(k % 1000 < 500 ? k % 500 : 500 - k % 500);
                      return TPlanePoint{along * 2, std::floor(along / 50) * (k % 3 == 0 ? 1 : -1)};
                  }}),
    [](const testing::TestParamInfo<TPathCase>& info) { return info.param.Name; });

}  // namespace

}  // namespace Mivel
