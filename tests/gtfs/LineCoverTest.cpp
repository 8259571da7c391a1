// How a route's stop sequences become lines, as a table of cases.

#include "gtfs/LineCover.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace Mivel {

namespace {

using TSequences = std::vector<std::vector<int>>;

struct TCoverCase {
    const char* Name;
    TSequences Sequences;
    std::vector<int> Weights;
    TSequences Lines;
    std::vector<TCoverPlace> Places;
};

void PrintTo(const TCoverCase& cover, std::ostream* out)
{
    *out << cover.Name;
}

class LineCover : public testing::TestWithParam<TCoverCase> {};

TEST_P(LineCover, IsAsFewLinesAsHoldEverySequence)
{
    const TCoverCase& expected = GetParam();
    const TLineCover cover = CoverSequences(expected.Sequences, expected.Weights);
    EXPECT_EQ(cover.Lines, expected.Lines);
    ASSERT_EQ(cover.Places.size(), expected.Places.size());
    for (std::size_t s = 0; s < cover.Places.size(); ++s) {
        EXPECT_EQ(cover.Places[s].Line, expected.Places[s].Line) << "sequence " << s;
        EXPECT_EQ(cover.Places[s].Reversed, expected.Places[s].Reversed) << "sequence " << s;
        // Whatever the cover, each sequence runs on its line, its way.
        const std::vector<int>& line = cover.Lines[static_cast<std::size_t>(cover.Places[s].Line)];
        std::vector<int> way = expected.Sequences[s];
        if (cover.Places[s].Reversed)
            way = {way.rbegin(), way.rend()};
        EXPECT_TRUE(MatchInOrder(line, way)) << "sequence " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LineCover,
    testing::Values(
        TCoverCase{"BothWays", {{1, 2, 3, 4}, {4, 3, 2, 1}}, {5, 5}, {{1, 2, 3, 4}}, {{0, false}, {0, true}}},
        TCoverCase{"ExpressSkipsStations", {{1, 3, 5}, {1, 2, 3, 4, 5}, {5, 4, 2, 1}}, {9, 2, 1},
                   {{1, 2, 3, 4, 5}}, {{0, false}, {0, false}, {0, true}}},
        TCoverCase{"ShortTurnBothEnds", {{2, 3}, {1, 2, 3, 4}, {3, 2, 1}}, {1, 1, 1}, {{1, 2, 3, 4}},
                   {{0, false}, {0, false}, {0, true}}},
        // Runs on past the line's end: the line grows to carry it.
        TCoverCase{"RunsOnPastTheEnd", {{1, 2, 3, 4}, {3, 4, 5}}, {4, 1}, {{1, 2, 3, 4, 5}},
                   {{0, false}, {0, false}}},
        // Two expresses skipping different stations, with no doubt where
        // each skipped one goes.
        TCoverCase{"FillsInSkippedStations", {{1, 2, 3, 5}, {5, 4, 3, 1}}, {1, 1}, {{1, 2, 3, 4, 5}},
                   {{0, false}, {0, true}}},
        TCoverCase{"BranchesAtTheEnd", {{1, 2, 3, 4}, {1, 2, 3, 5}, {5, 3, 2, 1}}, {3, 2, 2},
                   {{1, 2, 3, 4}, {1, 2, 3, 5}}, {{0, false}, {1, false}, {1, true}}},
        TCoverCase{"BranchesAtTheStart", {{6, 2, 3, 4}, {1, 2, 3, 4}}, {1, 2}, {{1, 2, 3, 4}, {6, 2, 3, 4}},
                   {{1, false}, {0, false}}},
        // Another way between two stations: where its stations go among
        // the line's is not known, so it is a line of its own.
        TCoverCase{"Diversion", {{1, 2, 3, 4}, {1, 7, 4}}, {1, 1}, {{1, 2, 3, 4}, {1, 7, 4}},
                   {{0, false}, {1, false}}},
        TCoverCase{"Loop", {{1, 2, 3, 4, 1}, {1, 4, 3, 2, 1}, {2, 3, 4}}, {2, 2, 1}, {{1, 2, 3, 4, 1}},
                   {{0, false}, {0, true}, {0, false}}},
        // Two that skip different stations between the same two: their
        // order is not known.
        TCoverCase{"SkipsDifferentStationsOfOneGap", {{1, 2, 4}, {1, 3, 4}}, {1, 1}, {{1, 2, 4}, {1, 3, 4}},
                   {{0, false}, {1, false}}},
        // A trip out along one branch and another along the next: one line
        // through where they part.
        TCoverCase{"OutAlongTwoBranches", {{1, 2}, {1, 3}}, {1, 1}, {{3, 1, 2}}, {{0, false}, {0, true}}},
        TCoverCase{"NothingInCommon", {{1, 2}, {3, 4}}, {1, 1}, {{1, 2}, {3, 4}}, {{0, false}, {1, false}}}));

}  // namespace

}  // namespace Mivel
