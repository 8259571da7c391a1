#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Mivel {

struct TPlanePoint {
    double X = 0;
    double Y = 0;
};

// The points of a path indexed for Douglas-Peucker: which point between two
// lies farthest from the line through them, found through the convex hulls
// of a tree of the path's stretches in O(log² n), where a scan takes O(n)
// and the whole simplification of a zigzag O(n²). The tree is built, in
// O(n log n), only once plain scans have cost a few passes over the path. The answer is the scan's:
// the same distance, the first point in order among equals.
class TBendKeeper {
public:
    explicit TBendKeeper(std::vector<TPlanePoint> points);

    // Marks in `kept` the points strictly between `first` and `last` that
    // lie farther than `tolerance` from the path kept around them.
    void KeepBetween(std::size_t first, std::size_t last, double tolerance, std::vector<bool>& kept);

    struct TFarthest {
        std::size_t Index = 0;
        double Distance = -1;  // -1: no point between
    };
    // The point strictly between `first` and `last` farthest from the line
    // through them, or from `first` when the two coincide.
    TFarthest Farthest(std::size_t first, std::size_t last);

private:
    struct TChord;
    struct TNode {
        std::size_t Begin = 0;  // the stretch of points, [Begin, End)
        std::size_t End = 0;
        std::size_t HullBegin = 0;  // its hull in Hull and EdgeAngles, [HullBegin, HullEnd)
        std::size_t HullEnd = 0;
        int Left = -1;
        int Right = -1;
    };

    int Build(std::size_t begin, std::size_t end, std::vector<std::uint32_t>& sorted);
    void MakeHull(TNode& node, const std::vector<std::uint32_t>& sorted);
    void Search(int node, std::size_t begin, std::size_t end, const TChord& chord, TFarthest& best) const;
    void Scan(std::size_t begin, std::size_t end, const TChord& chord, TFarthest& best) const;
    void SearchHull(const TNode& node, const TChord& chord, TFarthest& best) const;

    std::vector<TPlanePoint> Points;
    std::vector<TNode> Nodes;
    std::vector<std::uint32_t> Hull;  // each node's hull, counter-clockwise from its lowest leftmost point
    std::vector<double> EdgeAngles;   // the angle of the edge from each hull point to the next, rising
    std::size_t Scanned = 0;          // points scanned before the tree was built
};

}  // namespace Mivel
