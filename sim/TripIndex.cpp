#include "sim/TripIndex.h"

#include <algorithm>

namespace Mivel {

namespace {

// Adds the node of `trips` and those below it; returns its index, or -1 when
// there are no trips.
std::int32_t AddNode(TTripIndex& index, std::vector<std::uint32_t> trips)
{
    if (trips.empty())
        return -1;
    const std::vector<TTickSpan>& spans = index.Spans;
    // The median of the spans' ends: no more than half the spans lie wholly
    // on either side of it, so the tree's depth is the log of the trips'.
    std::vector<std::int64_t> ends;
    ends.reserve(trips.size() * 2);
    for (const std::uint32_t trip : trips) {
        ends.push_back(spans[trip].First);
        ends.push_back(spans[trip].Last);
    }
    const auto middle = ends.begin() + static_cast<std::ptrdiff_t>(ends.size() / 2);
    std::nth_element(ends.begin(), middle, ends.end());
    const std::int64_t centre = *middle;

    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> after;
    std::vector<std::uint32_t> holding;
    for (const std::uint32_t trip : trips) {
        if (spans[trip].Last < centre)
            before.push_back(trip);
        else if (spans[trip].First > centre)
            after.push_back(trip);
        else
            holding.push_back(trip);
    }
    trips = {};

    const auto node = static_cast<std::int32_t>(index.Nodes.size());
    index.Nodes.push_back({centre, -1, -1, static_cast<std::uint32_t>(index.ByStart.size()),
                           static_cast<std::uint32_t>(holding.size())});
    std::sort(holding.begin(), holding.end(),
              [&](std::uint32_t a, std::uint32_t b) { return spans[a].First < spans[b].First; });
    index.ByStart.insert(index.ByStart.end(), holding.begin(), holding.end());
    std::sort(holding.begin(), holding.end(),
              [&](std::uint32_t a, std::uint32_t b) { return spans[a].Last > spans[b].Last; });
    index.ByEnd.insert(index.ByEnd.end(), holding.begin(), holding.end());

    const std::int32_t beforeNode = AddNode(index, std::move(before));
    const std::int32_t afterNode = AddNode(index, std::move(after));
    index.Nodes[static_cast<std::size_t>(node)].Before = beforeNode;
    index.Nodes[static_cast<std::size_t>(node)].After = afterNode;
    return node;
}

}  // namespace

TTripIndex BuildTripIndex(std::vector<TTickSpan> spans)
{
    TTripIndex index;
    index.Spans = std::move(spans);
    std::vector<std::uint32_t> trips(index.Spans.size());
    for (std::size_t i = 0; i < trips.size(); ++i)
        trips[i] = static_cast<std::uint32_t>(i);
    index.ByStart.reserve(trips.size());
    index.ByEnd.reserve(trips.size());
    AddNode(index, std::move(trips));
    return index;
}

void FindTripsDuring(const TTripIndex& index, std::int64_t first, std::int64_t last, std::vector<std::uint32_t>& trips)
{
    // Both sides of a node may hold spans the ticks meet: those still to visit.
    std::vector<std::int32_t> nodes;
    if (!index.Nodes.empty())
        nodes.push_back(0);
    while (!nodes.empty()) {
        const TTripIndex::TNode& at = index.Nodes[static_cast<std::size_t>(nodes.back())];
        nodes.pop_back();
        const auto begin = static_cast<std::ptrdiff_t>(at.First);
        const auto end = begin + static_cast<std::ptrdiff_t>(at.Count);
        if (last < at.Centre) {
            // Every span here runs to the centre: those started by `last` meet the ticks.
            for (auto it = index.ByStart.begin() + begin; it != index.ByStart.begin() + end; ++it) {
                if (index.Spans[*it].First > last)
                    break;
                trips.push_back(*it);
            }
        } else if (first > at.Centre) {
            for (auto it = index.ByEnd.begin() + begin; it != index.ByEnd.begin() + end; ++it) {
                if (index.Spans[*it].Last < first)
                    break;
                trips.push_back(*it);
            }
        } else {
            trips.insert(trips.end(), index.ByStart.begin() + begin, index.ByStart.begin() + end);
        }
        if (first < at.Centre && at.Before >= 0)
            nodes.push_back(at.Before);
        if (last > at.Centre && at.After >= 0)
            nodes.push_back(at.After);
    }
}

}  // namespace Mivel
