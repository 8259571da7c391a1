#pragma once

#include <cstdint>
#include <vector>

namespace Mivel {

// The ticks a trip's train is in service, both included.
struct TTickSpan {
    std::int32_t First = 0;
    std::int32_t Last = 0;
};

// Trips indexed by the span they run, as a centred interval tree: each node
// holds the spans that contain its centre, sorted by start and by end, and
// the spans wholly before or after it go to its two sides. Finding the trips
// in service at a tick then costs the depth of the tree and the trips found,
// never the ticks or the trips in between.
struct TTripIndex {
    struct TNode {
        std::int64_t Centre = 0;
        std::int32_t Before = -1;  // the node of the spans that end before Centre
        std::int32_t After = -1;   // the node of the spans that start after it
        std::uint32_t First = 0;   // its spans' place in ByStart and ByEnd
        std::uint32_t Count = 0;
    };
    std::vector<TTickSpan> Spans;  // by trip
    std::vector<TNode> Nodes;      // the root first
    std::vector<std::uint32_t> ByStart;  // trips, each node's by increasing First
    std::vector<std::uint32_t> ByEnd;    // trips, each node's by decreasing Last
};

TTripIndex BuildTripIndex(std::vector<TTickSpan> spans);

// Appends the trips in service at any tick from `first` to `last`, both
// included, in no particular order.
void FindTripsDuring(const TTripIndex& index, std::int64_t first, std::int64_t last, std::vector<std::uint32_t>& trips);

}  // namespace Mivel
