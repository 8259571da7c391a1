#include "osm/Sea.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace Mivel {

namespace {

struct TChain {
    std::int64_t First = 0;
    std::int64_t Last = 0;
    std::vector<TStreetPoint> Points;
};

// The ways joined wherever one ends at a node where another begins.
std::vector<TChain> Join(const std::vector<TCoastWay>& ways)
{
    std::unordered_map<std::int64_t, std::size_t> startingAt;
    std::unordered_map<std::int64_t, std::size_t> endingAt;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        if (ways[i].Nodes.size() < 2 || ways[i].Nodes.size() != ways[i].Points.size())
            continue;
        startingAt.emplace(ways[i].Nodes.front(), i);
        endingAt.emplace(ways[i].Nodes.back(), i);
    }
    std::vector<bool> used(ways.size());
    std::vector<TChain> chains;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        if (used[i] || ways[i].Nodes.size() < 2 || ways[i].Nodes.size() != ways[i].Points.size())
            continue;
        used[i] = true;
        TChain chain{ways[i].Nodes.front(), ways[i].Nodes.back(), ways[i].Points};
        for (auto next = startingAt.find(chain.Last);
             chain.First != chain.Last && next != startingAt.end() && !used[next->second];
             next = startingAt.find(chain.Last)) {
            const TCoastWay& way = ways[next->second];
            used[next->second] = true;
            chain.Points.insert(chain.Points.end(), way.Points.begin() + 1, way.Points.end());
            chain.Last = way.Nodes.back();
        }
        for (auto before = endingAt.find(chain.First);
             chain.First != chain.Last && before != endingAt.end() && !used[before->second];
             before = endingAt.find(chain.First)) {
            const TCoastWay& way = ways[before->second];
            used[before->second] = true;
            chain.Points.insert(chain.Points.begin(), way.Points.begin(), way.Points.end() - 1);
            chain.First = way.Nodes.front();
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

// Twice the area a ring encloses, positive when it runs anticlockwise.
double SignedArea(const std::vector<TStreetPoint>& ring)
{
    double sum = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += (ring[j].X - ring[i].X) * (ring[j].Y + ring[i].Y);
    return sum;
}

// A coastline's run across the box, from where it comes in to where it
// goes out, both on the edge.
struct TRun {
    std::vector<TStreetPoint> Points;
    double In = 0;  // the places on the edge, as EdgePlace gives them
    double Out = 0;
};

// Where a point on the box's edge lies going round it clockwise from the
// north-west corner: 0 to 1 along the north edge, 1 to 2 down the east,
// 2 to 3 along the south, 3 to 4 up the west.
double EdgePlace(const TGeoBox& box, const TStreetPoint& point)
{
    const double across = box.East - box.West;
    const double down = box.North - box.South;
    const double fromNorth = std::abs(box.North - point.Y) / down;
    const double fromEast = std::abs(box.East - point.X) / across;
    const double fromSouth = std::abs(point.Y - box.South) / down;
    const double fromWest = std::abs(point.X - box.West) / across;
    const double nearest = std::min({fromNorth, fromEast, fromSouth, fromWest});
    if (nearest == fromNorth)
        return std::clamp((point.X - box.West) / across, 0.0, 1.0);
    if (nearest == fromEast)
        return 1 + std::clamp((box.North - point.Y) / down, 0.0, 1.0);
    if (nearest == fromSouth)
        return 2 + std::clamp((box.East - point.X) / across, 0.0, 1.0);
    return 3 + std::clamp((point.Y - box.South) / down, 0.0, 1.0);
}

TStreetPoint Corner(const TGeoBox& box, int corner)
{
    switch (corner % 4) {
    case 0:
        return {box.West, box.North};
    case 1:
        return {box.East, box.North};
    case 2:
        return {box.East, box.South};
    default:
        return {box.West, box.South};
    }
}

// The part of the segment a to b inside the box, as fractions of it
// (Liang–Barsky); false when none is.
bool ClipSegment(const TGeoBox& box, TStreetPoint a, TStreetPoint b, double& from, double& to)
{
    from = 0;
    to = 1;
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double edges[4][2] = {{-dx, a.X - box.West}, {dx, box.East - a.X}, {-dy, a.Y - box.South}, {dy, box.North - a.Y}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    return from <= to;
}

TStreetPoint At(TStreetPoint a, TStreetPoint b, double t)
{
    if (t <= 0)
        return a;
    if (t >= 1)
        return b;
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// The runs of a chain whose ends lie outside the box.
void AddRuns(const TGeoBox& box, const std::vector<TStreetPoint>& points, std::vector<TRun>& runs)
{
    std::vector<TStreetPoint> run;
    bool inside = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        double from = 0;
        double to = 0;
        if (!ClipSegment(box, points[i], points[i + 1], from, to))
            continue;
        if (!inside) {
            run = {At(points[i], points[i + 1], from)};
            inside = true;
        }
        run.push_back(At(points[i], points[i + 1], to));
        if (to < 1) {
            inside = false;
            // A run that only touches the edge encloses nothing.
            if (run.size() > 2 || !(run.front() == run.back()))
                runs.push_back({run, EdgePlace(box, run.front()), EdgePlace(box, run.back())});
        }
    }
}

// How far clockwise round the edge `to` is from `from`, in [0, 4).
double Clockwise(double from, double to)
{
    const double d = std::fmod(to - from, 4.0);
    return d < 0 ? d + 4 : d;
}

}  // namespace

TSeaOutcome MakeSea(const std::vector<TCoastWay>& ways, const TGeoBox& box)
{
    TSea sea;
    std::vector<TRun> runs;
    for (TChain& chain : Join(ways)) {
        std::vector<TStreetPoint>& points = chain.Points;
        if (chain.First != chain.Last) {
            for (const TStreetPoint& end : {points.front(), points.back()})
                if (box.Contains(end))
                    return {std::nullopt, end};
            AddRuns(box, points, runs);
            continue;
        }
        points.pop_back();
        const auto outside = std::find_if(points.begin(), points.end(),
                                          [&box](const TStreetPoint& point) { return !box.Contains(point); });
        if (outside == points.end()) {
            if (points.size() >= 3)
                (SignedArea(points) > 0 ? sea.Land : sea.Water).push_back(points);
            continue;
        }
        // A ring that leaves the box is cut open where it is outside.
        std::rotate(points.begin(), outside, points.end());
        points.push_back(points.front());
        AddRuns(box, points, runs);
    }
    if (runs.empty()) {
        if (!sea.Land.empty())
            sea.Water.push_back({Corner(box, 0), Corner(box, 1), Corner(box, 2), Corner(box, 3)});
        return {std::move(sea), {}};
    }

    // Round the edge, runs must come in and go out in turn: else the land
    // of one would be taken for the sea of another.
    struct TCrossing {
        double Place;
        bool Out;
        std::size_t Run;
    };
    std::vector<TCrossing> crossings;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        crossings.push_back({runs[i].In, false, i});
        crossings.push_back({runs[i].Out, true, i});
    }
    std::sort(crossings.begin(), crossings.end(), [](const TCrossing& a, const TCrossing& b) {
        return a.Place != b.Place ? a.Place < b.Place : a.Out > b.Out;
    });
    // Where each run's way out is followed, clockwise, by a way in.
    std::vector<std::size_t> next(runs.size());
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        const TCrossing& here = crossings[k];
        const TCrossing& after = crossings[(k + 1) % crossings.size()];
        if (here.Out == after.Out)
            return {std::nullopt, here.Out ? runs[here.Run].Points.back() : runs[here.Run].Points.front()};
        if (here.Out)
            next[here.Run] = after.Run;
    }
    std::vector<bool> used(runs.size());
    for (std::size_t start = 0; start < runs.size(); ++start) {
        if (used[start])
            continue;
        TStreetRing ring;
        for (std::size_t run = start; !used[run]; run = next[run]) {
            used[run] = true;
            ring.insert(ring.end(), runs[run].Points.begin(), runs[run].Points.end());
            const double out = runs[run].Out;
            const double gap = Clockwise(out, runs[next[run]].In);
            for (int step = 1; step <= 4; ++step) {
                const int corner = static_cast<int>(std::floor(out)) + step;
                if (corner - out >= gap)
                    break;
                ring.push_back(Corner(box, corner));
            }
        }
        sea.Water.push_back(std::move(ring));
    }
    return {std::move(sea), {}};
}

}  // namespace Mivel
