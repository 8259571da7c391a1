#include "gtfs/BendKeeper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Mivel {

namespace {

// A stretch this short is scanned: its hull would cost more than it saves.
constexpr std::size_t LeafPoints = 32;
constexpr std::size_t ScansBeforeTree = 4;

double Cross(const TPlanePoint& o, const TPlanePoint& a, const TPlanePoint& b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// The angle of the direction (x, y) in (-π/2, 3π/2], where the edges of a
// counter-clockwise hull from its lowest leftmost point rise.
double EdgeAngle(double x, double y)
{
    double angle = std::atan2(y, x);
    if (angle <= -std::numbers::pi / 2)
        angle += 2 * std::numbers::pi;
    return angle;
}

}  // namespace

// The line from A, and the distance to it exactly as a plain scan computes it.
struct TBendKeeper::TChord {
    TPlanePoint A;
    double Dx = 0;
    double Dy = 0;
    double Length = 0;
    // The edge angles at which a hull turns back from going farthest on
    // either side of the line.
    double Turns[2] = {};

    double Distance(const TPlanePoint& p) const
    {
        return Length > 0 ? std::abs((p.X - A.X) * Dy - (p.Y - A.Y) * Dx) / Length : std::hypot(p.X - A.X, p.Y - A.Y);
    }
};

namespace {

void Consider(TBendKeeper::TFarthest& best, std::size_t index, double distance)
{
    if (distance > best.Distance || (distance == best.Distance && index < best.Index))
        best = {index, distance};
}

}  // namespace

TBendKeeper::TBendKeeper(std::vector<TPlanePoint> points) : Points(std::move(points)) {}

// The node of the stretch [begin, end); `sorted` receives its points'
// indices sorted by X then Y, from which the hull is made in one pass.
int TBendKeeper::Build(std::size_t begin, std::size_t end, std::vector<std::uint32_t>& sorted)
{
    const int index = static_cast<int>(Nodes.size());
    Nodes.push_back({begin, end});
    // Equal points by their order on the path, so that the hull keeps the first.
    const auto before = [this](std::uint32_t a, std::uint32_t b) {
        if (Points[a].X != Points[b].X)
            return Points[a].X < Points[b].X;
        return Points[a].Y != Points[b].Y ? Points[a].Y < Points[b].Y : a < b;
    };
    if (end - begin <= LeafPoints) {
        sorted.clear();
        for (std::size_t k = begin; k < end; ++k)
            sorted.push_back(static_cast<std::uint32_t>(k));
        std::sort(sorted.begin(), sorted.end(), before);
    } else {
        const std::size_t middle = begin + (end - begin) / 2;
        std::vector<std::uint32_t> left;
        std::vector<std::uint32_t> right;
        const int leftNode = Build(begin, middle, left);
        const int rightNode = Build(middle, end, right);
        Nodes[static_cast<std::size_t>(index)].Left = leftNode;
        Nodes[static_cast<std::size_t>(index)].Right = rightNode;
        sorted.resize(left.size() + right.size());
        std::merge(left.begin(), left.end(), right.begin(), right.end(), sorted.begin(), before);
    }
    MakeHull(Nodes[static_cast<std::size_t>(index)], sorted);
    return index;
}

// Andrew's monotone chain: the lower hull left to right, then the upper
// right to left, points on an edge left out, and of equal points the first.
void TBendKeeper::MakeHull(TNode& node, const std::vector<std::uint32_t>& sorted)
{
    std::vector<std::uint32_t> distinct;
    for (const std::uint32_t k : sorted)
        if (distinct.empty() || Points[distinct.back()].X != Points[k].X || Points[distinct.back()].Y != Points[k].Y)
            distinct.push_back(k);
    std::vector<std::uint32_t> hull;
    hull.reserve(distinct.size() + 1);
    for (const std::uint32_t k : distinct) {
        while (hull.size() >= 2 && Cross(Points[hull[hull.size() - 2]], Points[hull.back()], Points[k]) <= 0)
            hull.pop_back();
        hull.push_back(k);
    }
    const std::size_t lower = hull.size() + 1;
    for (auto k = distinct.rbegin() + 1; k != distinct.rend(); ++k) {
        while (hull.size() >= lower && Cross(Points[hull[hull.size() - 2]], Points[hull.back()], Points[*k]) <= 0)
            hull.pop_back();
        hull.push_back(*k);
    }
    if (hull.size() > 1)
        hull.pop_back();  // the first point again
    node.HullBegin = Hull.size();
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const TPlanePoint& from = Points[hull[i]];
        const TPlanePoint& to = Points[hull[(i + 1) % hull.size()]];
        Hull.push_back(hull[i]);
        EdgeAngles.push_back(EdgeAngle(to.X - from.X, to.Y - from.Y));
    }
    node.HullEnd = Hull.size();
}

void TBendKeeper::Scan(std::size_t begin, std::size_t end, const TChord& chord, TFarthest& best) const
{
    for (std::size_t k = begin; k < end; ++k)
        Consider(best, k, chord.Distance(Points[k]));
}

// The farthest of a hull from the line is where the hull goes farthest on
// either side of it: in the line's normal direction or the opposite one,
// each at the first edge turned past square to it.
void TBendKeeper::SearchHull(const TNode& node, const TChord& chord, TFarthest& best) const
{
    const std::size_t count = node.HullEnd - node.HullBegin;
    const auto angles = EdgeAngles.begin() + static_cast<std::ptrdiff_t>(node.HullBegin);
    for (const double turn : chord.Turns) {
        const std::size_t extreme =
            static_cast<std::size_t>(std::lower_bound(angles, angles + static_cast<std::ptrdiff_t>(count), turn)
                                     - angles);
        // Its neighbours too, where rounding blurs which edge turns first.
        for (const std::size_t offset : {count - 1, std::size_t{0}, std::size_t{1}}) {
            const std::uint32_t k = Hull[node.HullBegin + (extreme + offset) % count];
            Consider(best, k, chord.Distance(Points[k]));
        }
    }
}

void TBendKeeper::Search(int index, std::size_t begin, std::size_t end, const TChord& chord, TFarthest& best) const
{
    const TNode& node = Nodes[static_cast<std::size_t>(index)];
    if (node.End <= begin || node.Begin >= end)
        return;
    if (begin <= node.Begin && node.End <= end && node.HullEnd > node.HullBegin) {
        SearchHull(node, chord, best);
    } else if (node.Left < 0) {
        Scan(std::max(begin, node.Begin), std::min(end, node.End), chord, best);
    } else {
        Search(node.Left, begin, end, chord, best);
        Search(node.Right, begin, end, chord, best);
    }
}

TBendKeeper::TFarthest TBendKeeper::Farthest(std::size_t first, std::size_t last)
{
    const TPlanePoint& a = Points[first];
    const TPlanePoint& b = Points[last];
    TChord chord{a, b.X - a.X, b.Y - a.Y, 0};
    chord.Length = std::hypot(chord.Dx, chord.Dy);
    chord.Turns[0] = std::atan2(-chord.Dx, chord.Dy) + std::numbers::pi / 2;
    chord.Turns[1] = std::atan2(chord.Dx, -chord.Dy) + std::numbers::pi / 2;
    TFarthest best;
    if (last <= first + 1)
        return best;
    // A hull says nothing of the distance from a point: scanned, which only
    // a path's two ends can ask, never a split.
    const std::size_t between = last - first - 1;
    // A straight or gently bending path is done in a few scans; the tree
    // is built once the scans have cost a few passes over the whole.
    if (Nodes.empty() && Scanned + between > ScansBeforeTree * Points.size()) {
        std::vector<std::uint32_t> sorted;
        Build(0, Points.size(), sorted);
    }
    if (Nodes.empty() || between <= 2 * LeafPoints || !(chord.Length > 0)) {
        Scanned += between;
        Scan(first + 1, last, chord, best);
    } else {
        Search(0, first + 1, last, chord, best);
    }
    return best;
}

void TBendKeeper::KeepBetween(std::size_t first, std::size_t last, double tolerance, std::vector<bool>& kept)
{
    std::vector<std::pair<std::size_t, std::size_t>> pieces = {{first, last}};
    while (!pieces.empty()) {
        const auto [from, to] = pieces.back();
        pieces.pop_back();
        const TFarthest farthest = Farthest(from, to);
        if (farthest.Distance > tolerance) {
            kept[farthest.Index] = true;
            pieces.push_back({from, farthest.Index});
            pieces.push_back({farthest.Index, to});
        }
    }
}

}  // namespace Mivel
