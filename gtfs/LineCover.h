#pragma once

#include <optional>
#include <span>
#include <vector>

namespace Mivel {

// Where a stop sequence runs: on which line, and which way.
struct TCoverPlace {
    int Line = 0;
    bool Reversed = false;  // against the line's station order
};

// Lines, each a sequence of stations, that every given sequence follows.
struct TLineCover {
    std::vector<std::vector<int>> Lines;
    std::vector<TCoverPlace> Places;  // one a given sequence, in their order
};

// As few lines as hold every one of `sequences` (stations as numbers, in
// travel order; `weights`, the trips following each) as a subsequence, in
// one direction or the other: an express skips stations of its line, a
// short turn runs on part of it. The longest sequences, then the most
// followed, set the lines and their order; a sequence that runs on past a
// line's end, or fills in stations it skips, with no doubt about where its
// stations go, lengthens that line; one that leaves a line for stations of
// its own where the line has others (a branch) starts a line of its own.
TLineCover CoverSequences(const std::vector<std::vector<int>>& sequences, const std::vector<int>& weights);

// The indices into `line` of `sequence`'s stations, the first match in
// order; nothing when `sequence` is not a subsequence of `line`.
std::optional<std::vector<int>> MatchInOrder(std::span<const int> line, std::span<const int> sequence);

}  // namespace Mivel
