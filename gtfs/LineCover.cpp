/*
 * Finds a small set of lines that hold all the stop sequences. CoverSequences takes the sequences
 * longest first and looks for a line that already holds each one, by MatchInOrder, forward or
 * reversed. Failing that, Merged tries to lengthen a line without guessing at the order of
 * stations, and a sequence that no line can take becomes a new line. Lines only ever gain
 * stations, in an order that keeps the old one, so places given earlier stay true.
 */
#include "gtfs/LineCover.h"

#include <algorithm>
#include <numeric>

namespace Mivel {

namespace {

std::vector<int> Reversed(const std::vector<int>& sequence)
{
    return {sequence.rbegin(), sequence.rend()};
}

// Appends the stations between two common ones: those of one sequence, as
// long as the other has none there, which would leave their order unknown.
bool AppendGap(std::vector<int>& merged, std::vector<int>& lineGap, std::vector<int>& extraGap)
{
    // Stations on both sides mean a branch: with 1 2 4 and 1 3 4, nothing tells whether 2 or 3
    // comes first.
    if (!lineGap.empty() && !extraGap.empty())
        return false;
    merged.insert(merged.end(), lineGap.begin(), lineGap.end());
    merged.insert(merged.end(), extraGap.begin(), extraGap.end());
    lineGap.clear();
    extraGap.clear();
    return true;
}

// The shortest sequence holding both `line` and `extra`, along their
// longest common subsequence, when every station has one place in it.
std::optional<std::vector<int>> Merged(const std::vector<int>& line, const std::vector<int>& extra)
{
    const std::size_t n = line.size();
    const std::size_t m = extra.size();
    // common[i][j]: the longest common subsequence of line[i..] and extra[j..].
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1));
    // Filled from the ends backwards, as each cell needs the ones after it; the extra row and
    // column stay 0.
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = line[i] == extra[j] ? common[i + 1][j + 1] + 1
                                               : std::max(common[i + 1][j], common[i][j + 1]);
    if (common[0][0] == 0)
        return std::nullopt;
    std::vector<int> merged;
    std::vector<int> lineGap;
    std::vector<int> extraGap;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && line[i] == extra[j] && common[i][j] == common[i + 1][j + 1] + 1) {
            if (!AppendGap(merged, lineGap, extraGap))
                return std::nullopt;
            merged.push_back(line[i]);
            ++i;
            ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            lineGap.push_back(line[i++]);
        } else {
            extraGap.push_back(extra[j++]);
        }
    }
    // The stations after the last common one are still held back.
    if (!AppendGap(merged, lineGap, extraGap))
        return std::nullopt;
    if (std::adjacent_find(merged.begin(), merged.end()) != merged.end())
        return std::nullopt;
    // A station twice where neither sequence has it twice would send the line back on itself.
    for (const int station : merged) {
        const auto count = [station](const std::vector<int>& sequence) {
            return std::count(sequence.begin(), sequence.end(), station);
        };
        // Merging 1 2 3 with 2 3 1 would give 1 2 3 1, with 1 twice, and is refused; a ring that
        // has its station twice already may keep it.
        if (count(merged) > std::max(count(line), count(extra)))
            return std::nullopt;
    }
    return merged;
}

}  // namespace

std::optional<std::vector<int>> MatchInOrder(std::span<const int> line, std::span<const int> sequence)
{
    std::vector<int> indices;
    indices.reserve(sequence.size());
    std::size_t at = 0;
    for (const int station : sequence) {
        // Taking the earliest place leaves the most of the line for the stations still to come, so
        // no match is missed.
        while (at < line.size() && line[at] != station)
            ++at;
        if (at == line.size())
            return std::nullopt;
        // Moves past the matched place, so a station that comes twice in the sequence needs two
        // places in the line.
        indices.push_back(static_cast<int>(at++));
    }
    return indices;
}

TLineCover CoverSequences(const std::vector<std::vector<int>>& sequences, const std::vector<int>& weights)
{
    std::vector<std::size_t> order(sequences.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not sequences, so that Places can be filled in the callers' order; full ties
    // keep the given order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sequences[a].size() != sequences[b].size() ? sequences[a].size() > sequences[b].size()
                                                          : weights[a] > weights[b];
    });
    TLineCover cover;
    cover.Places.resize(sequences.size());
    for (const std::size_t s : order) {
        const std::vector<int>& sequence = sequences[s];
        const std::vector<int> reversed = Reversed(sequence);
        const auto place = [&]() -> std::optional<TCoverPlace> {
            for (std::size_t l = 0; l < cover.Lines.size(); ++l)
                for (const bool back : {false, true})
                    if (MatchInOrder(cover.Lines[l], back ? reversed : sequence))
                        return TCoverPlace{static_cast<int>(l), back};
            // The line and way that it lengthens the least.
            std::optional<TCoverPlace> best;
            std::vector<int> bestLine;
            for (std::size_t l = 0; l < cover.Lines.size(); ++l)
                for (const bool back : {false, true}) {
                    std::optional<std::vector<int>> merged = Merged(cover.Lines[l], back ? reversed : sequence);
                    // Compares stations added, not lengths: growing from 10 to 12 beats growing
                    // from 4 to 7. A tie keeps the earlier line, and forward before reversed. The
                    // differences cannot go below zero, since a merged line holds all of the old
                    // one.
                    if (merged && (!best || merged->size() - cover.Lines[l].size()
                                                < bestLine.size() - cover.Lines[static_cast<std::size_t>(best->Line)].size())) {
                        best = TCoverPlace{static_cast<int>(l), back};
                        bestLine = std::move(*merged);
                    }
                }
            if (best)
                cover.Lines[static_cast<std::size_t>(best->Line)] = std::move(bestLine);
            return best;
        }();
        if (place) {
            cover.Places[s] = *place;
        } else {
            cover.Places[s] = {static_cast<int>(cover.Lines.size()), false};
            cover.Lines.push_back(sequence);
        }
    }
    return cover;
}

}  // namespace Mivel
