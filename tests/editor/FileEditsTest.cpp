// The editor's rules: each change does what it says, and none makes a file
// the reader would refuse.

#include "edit/EditGeometry.h"
#include "edit/FileEdits.h"
#include "line/Line.h"
#include "line/LineFileLimits.h"
#include "sim/CityLineFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Mivel {

namespace {

// Two lines over a 100 x 80 map: A open through three vertices, a station
// on the middle one; B a loop of four.
TLineFile TwoLines()
{
    TLineFile file = NewLineFile("Test", "A line", "", 100, 80);
    file.Lines[0].Vertices = {{10, 10}, {50, 10}, {90, 70}};
    file.Lines[0].Stations = {{1, "Middle", {}}};
    file = *AddLine(file, "B line");
    file.Lines[1].Vertices = {{20, 20}, {80, 20}, {80, 60}, {20, 60}};
    // The closing side from {20, 60} back to {20, 20} comes from this flag alone; the first vertex
    // is not stored again at the end.
    file.Lines[1].Loop = true;
    return file;
}

TEST(FileEdits, ANewFileHasOneEmptyLineWithTheDefaultsAndIsUnfinished)
{
    const TLineFile file = NewLineFile("Plan", "Line 1", "/maps/plan.png", 640, 480);
    ASSERT_EQ(file.Lines.size(), 1u);
    const TFileLine& line = file.Lines[0];
    EXPECT_EQ(line.Name, "Line 1");
    EXPECT_EQ(line.Code, "A");
    EXPECT_EQ(line.Colour, 0xff0000u) << "the format's own red";
    EXPECT_TRUE(line.Vertices.empty());
    EXPECT_EQ(line.Trains, 19);
    EXPECT_EQ(line.Headway, 0.9);
    // Acceptable and UnfinishedLines answer different questions: a line with no vertices passes
    // the first, yet the second lists it with 0 vertices where at least 2 are needed.
    EXPECT_TRUE(Acceptable(file));
    const auto unfinished = UnfinishedLines(file);
    ASSERT_EQ(unfinished.size(), 1u);
    EXPECT_EQ(unfinished[0].Vertices, 0);
    EXPECT_EQ(unfinished[0].Least, 2);
}

TEST(FileEdits, InsertingAVertexKeepsEachStationOnItsVertex)
{
    const TLineFile file = TwoLines();
    // The new vertex takes index 1 and pushes {50, 10} to index 2, so the station stored on vertex
    // 1 must be renumbered to 2 to stay on the same point.
    const auto changed = InsertVertex(file, 0, 1, {30, 40});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->Lines[0].Vertices, (std::vector<TMapPoint>{{10, 10}, {30, 40}, {50, 10}, {90, 70}}));
    EXPECT_EQ(changed->Lines[0].Stations[0].Vertex, 2);
    EXPECT_EQ(changed->Lines[1], file.Lines[1]);
}

TEST(FileEdits, RemovingAVertexTakesItsStationAndKeepsTheOthersOnTheirs)
{
    TLineFile file = TwoLines();
    // With a second station on vertex 2, one removal shows both effects: "Middle" goes with vertex
    // 1, and "End" drops from vertex 2 to 1.
    file.Lines[0].Stations.push_back({2, "End", {}});
    const auto changed = RemoveVertex(file, 0, 1);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->Lines[0].Vertices, (std::vector<TMapPoint>{{10, 10}, {90, 70}}));
    ASSERT_EQ(changed->Lines[0].Stations.size(), 1u);
    EXPECT_EQ(changed->Lines[0].Stations[0].Vertex, 1);
    EXPECT_EQ(changed->Lines[0].Stations[0].Name, "End");
}

TEST(FileEdits, StationsAreMadeRenamedAndRemoved)
{
    const TLineFile file = TwoLines();
    // NameStation goes by vertex index: vertex 0 has no station, so one is made, while the later
    // call on vertex 1 finds "Middle" and renames it.
    const auto made = NameStation(file, 0, 0, "Start");
    ASSERT_TRUE(made);
    ASSERT_EQ(made->Lines[0].Stations.size(), 2u);
    EXPECT_EQ(made->Lines[0].Stations[0].Name, "Start") << "kept in vertex order";
    const auto renamed = NameStation(*made, 0, 1, "Centre");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(StationOn(renamed->Lines[0], 1)->Name, "Centre");
    // The last argument is a vertex, not a place in the station list. The repeated call below
    // depends on that: "Centre" has by then moved to list place 0, but vertex 0 is bare, so the
    // removal is refused.
    const auto removed = RemoveStation(*renamed, 0, 0);
    ASSERT_TRUE(removed);
    EXPECT_EQ(StationOn(removed->Lines[0], 0), nullptr);
    EXPECT_FALSE(RemoveStation(*removed, 0, 0)) << "no station there";
}

// Line A of TwoLines in a timetable: stations on vertices 0, 2 and 4 of
// five, and three trips, one of them stopping only at the first two.
TLineFile Timetable()
{
    TLineFile file = TwoLines();
    file.Version = 2;
    TFileLine& line = file.Lines[0];
    line.Vertices = {{10, 10}, {30, 10}, {50, 10}, {70, 10}, {90, 10}};
    line.Stations = {{0, "West", {}}, {2, "Middle", {}}, {4, "East", {}}};
    // The first number of a stop is an index into Stations, not a vertex: {2, 300, 300} stops at
    // "East", which stands on vertex 4. Adding or removing a station can therefore shift what a
    // stop refers to.
    line.Trips = {{{{0, 100, 110}, {1, 200, 210}, {2, 300, 300}}, "all"},
                  {{{2, 400, 400}, {0, 500, 500}}, "express"},
                  {{{0, 600, 600}, {1, 700, 700}}, "short"}};
    return file;
}

// The stations each trip stops at, by name.
std::vector<std::vector<std::string>> TripStations(const TFileLine& line)
{
    // Stop indices are turned into names because an edit may rightly renumber them; names show
    // whether a trip still calls at the same places. Each index must lie within Stations, as the
    // lookup does not check it.
    std::vector<std::vector<std::string>> stations;
    for (const TTrip& trip : line.Trips) {
        stations.emplace_back();
        for (const TTripStop& stop : trip.Stops)
            stations.back().push_back(line.Stations[static_cast<std::size_t>(stop.Station)].Name);
    }
    return stations;
}

TEST(FileEdits, TripsKeepStoppingAtTheSameStations)
{
    const TLineFile file = Timetable();
    const auto before = TripStations(file.Lines[0]);
    const auto inserted = InsertVertex(file, 0, 1, {20, 30});
    ASSERT_TRUE(inserted);
    EXPECT_EQ(TripStations(inserted->Lines[0]), before);
    // A station made before the others moves them down the list.
    const auto made = NameStation(file, 0, 1, "Quay");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Lines[0].Stations[1].Name, "Quay");
    // "Quay" on vertex 1 sorts in after "West", so "Middle" moves from list index 1 to 2 and
    // "East" from 2 to 3. Stops that kept their old indices would now name the wrong stations.
    EXPECT_EQ(TripStations(made->Lines[0]), before);
    EXPECT_EQ(made->Lines[0].Trips[0].Stops[0].Arrive, 100);
}

TEST(FileEdits, RemovingAStationTakesItsStopsAndTheTripsLeftWithOneStop)
{
    for (const bool byVertex : {false, true}) {
        SCOPED_TRACE(byVertex ? "its vertex removed" : "the station removed");
        const TLineFile file = Timetable();
        // Both calls mean vertex 2, where "Middle" stands, and must give the same trips whichever
        // way the station goes.
        const auto changed = byVertex ? RemoveVertex(file, 0, 2) : RemoveStation(file, 0, 2);
        ASSERT_TRUE(changed);
        const TFileLine& line = changed->Lines[0];
        // "all" loses its middle stop, "express" never called there, and "short" is left with
        // "West" alone and so is dropped. "East" falls from station index 2 to 1, so the stops
        // that refer to it must follow.
        EXPECT_EQ(TripStations(line), (std::vector<std::vector<std::string>>{{"West", "East"}, {"East", "West"}}));
        EXPECT_EQ(line.Trips[0].Name, "all");
        EXPECT_EQ(line.Trips[0].Stops[1].Arrive, 300) << "the times of the stops kept";
        EXPECT_EQ(line.Trips[1].Name, "express");
    }
}

TEST(FileEdits, LinesAreAddedWithAFreeCodeAndColourAndRemovedButNeverTheLast)
{
    TLineFile file = TwoLines();
    // The codes are swapped so that the letter after the last line's code would be B, which is
    // already taken; C is the first one free.
    file.Lines[0].Code = "B";
    file.Lines[1].Code = "A";
    const auto added = AddLine(file, "C line");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Lines[2].Code, "C");
    EXPECT_NE(added->Lines[2].Colour, added->Lines[0].Colour);
    EXPECT_NE(added->Lines[2].Colour, added->Lines[1].Colour);
    const auto removed = RemoveLine(*added, 0);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->Lines.size(), 2u);
    EXPECT_EQ(removed->Lines[0].Code, "A");
    // The inner call takes the file from two lines to one and must succeed, since its result is
    // dereferenced; only the outer call is meant to be refused.
    EXPECT_FALSE(RemoveLine(*RemoveLine(*removed, 0), 0)) << "a file keeps one line";

    TLineFile full = NewLineFile("Full", "L", "", 100, 80);
    while (full.Lines.size() < MaxLines)
        full = *AddLine(full, "L");
    EXPECT_FALSE(AddLine(full, "L"));
}

// Each change the reader would refuse, refused.
struct TRefusedEdit {
    const char* Name;
    // The function gets a fresh TwoLines file and returns an empty optional when the edit is
    // refused.
    std::function<std::optional<TLineFile>(const TLineFile&)> Edit;
};

// GoogleTest finds this overload through the namespace of the type; without it, a failing case
// would be printed as raw bytes.
void PrintTo(const TRefusedEdit& edit, std::ostream* out)
{
    *out << edit.Name;
}

class RefusedEdit : public testing::TestWithParam<TRefusedEdit> {};

TEST_P(RefusedEdit, LeavesNoFile)
{
    EXPECT_FALSE(GetParam().Edit(TwoLines()));
}

// The change is made to a copy, leaving the file as it was. Callers pass the same index to
// SetLine, so the field changed is the only one that differs from the line being replaced.
TFileLine WithLine(const TLineFile& file, int index, const std::function<void(TFileLine&)>& change)
{
    TFileLine line = file.Lines[static_cast<std::size_t>(index)];
    change(line);
    return line;
}

INSTANTIATE_TEST_SUITE_P(
    FileEdits, RefusedEdit,
    testing::Values(
        TRefusedEdit{"VertexOffTheMap", [](const TLineFile& f) { return MoveVertex(f, 0, 1, {100.5, 10}); }},
        TRefusedEdit{"VertexAboveTheMap", [](const TLineFile& f) { return InsertVertex(f, 0, 3, {50, -1}); }},
        TRefusedEdit{"VertexOnTheOneBefore", [](const TLineFile& f) { return MoveVertex(f, 0, 1, {10, 10}); }},
        TRefusedEdit{"VertexOnTheOneAfter", [](const TLineFile& f) { return InsertVertex(f, 0, 1, {50, 10}); }},
        TRefusedEdit{"LastVertexOfALoopOnTheFirst", [](const TLineFile& f) { return MoveVertex(f, 1, 3, {20, 20}); }},
        TRefusedEdit{"RemovalThatJoinsTwoEqualVertices",
                     [](const TLineFile& f) {
                         // The insertion is legal, as {10, 10} lands between {50, 10} and {90,
                         // 70}. Taking out vertex 1 would then put it right after the first
                         // vertex, its equal.
                         return RemoveVertex(*InsertVertex(f, 0, 2, {10, 10}), 0, 1);
                     }},
        TRefusedEdit{"PathShorterThanAPixel",
                     [](const TLineFile& f) {
                         // Two vertices remain, and the move would leave them about 0.71 apart.
                         // They still differ, so the length of the path is what refuses the edit,
                         // not the rule against equal neighbours.
                         TLineFile two = *RemoveVertex(f, 0, 2);
                         return MoveVertex(two, 0, 1, {10.5, 10.5});
                     }},
        TRefusedEdit{"FinishedLineBelowTwoVertices",
                     [](const TLineFile& f) { return RemoveVertex(*RemoveVertex(f, 0, 2), 0, 1); }},
        TRefusedEdit{"LoopBelowThreeVertices", [](const TLineFile& f) { return RemoveVertex(*RemoveVertex(f, 1, 0), 1, 0); }},
        TRefusedEdit{"LoopOfTwoVertices", [](const TLineFile& f) { return SetLoop(*RemoveVertex(f, 0, 2), 0, true); }},
        TRefusedEdit{"StationOnNoVertex", [](const TLineFile& f) { return NameStation(f, 0, 3, "Nowhere"); }},
        TRefusedEdit{"CodeOfAnotherLine",
                     [](const TLineFile& f) { return SetLine(f, 1, WithLine(f, 1, [](TFileLine& l) { l.Code = "A"; })); }},
        TRefusedEdit{"CodeOfFourLetters",
                     [](const TLineFile& f) { return SetLine(f, 1, WithLine(f, 1, [](TFileLine& l) { l.Code = "ABCD"; })); }},
        TRefusedEdit{"CodeWithADigit",
                     [](const TLineFile& f) { return SetLine(f, 1, WithLine(f, 1, [](TFileLine& l) { l.Code = "B1"; })); }},
        TRefusedEdit{"NoTrains",
                     [](const TLineFile& f) { return SetLine(f, 0, WithLine(f, 0, [](TFileLine& l) { l.Trains = 0; })); }},
        TRefusedEdit{"TooManyTrains",
                     [](const TLineFile& f) { return SetLine(f, 0, WithLine(f, 0, [](TFileLine& l) { l.Trains = 100; })); }},
        TRefusedEdit{"HeadwayUnderAHundredth",
                     [](const TLineFile& f) { return SetLine(f, 0, WithLine(f, 0, [](TFileLine& l) { l.Headway = 0.009; })); }},
        TRefusedEdit{"SpeedOfNought",
                     [](const TLineFile& f) { return SetLine(f, 0, WithLine(f, 0, [](TFileLine& l) { l.Speed = 0; })); }},
        TRefusedEdit{"SpeedOverTheMost",
                     [](const TLineFile& f) { return SetLine(f, 0, WithLine(f, 0, [](TFileLine& l) { l.Speed = 10000.5; })); }},
        TRefusedEdit{"NegativeDwell",
                     [](const TLineFile& f) { return SetLine(f, 0, WithLine(f, 0, [](TFileLine& l) { l.Dwell = -1; })); }},
        TRefusedEdit{"DwellOverAnHour",
                     [](const TLineFile& f) { return SetLine(f, 0, WithLine(f, 0, [](TFileLine& l) { l.Dwell = 3601; })); }}),
    [](const testing::TestParamInfo<TRefusedEdit>& info) { return std::string(info.param.Name); });

TEST(FileEdits, AnUnfinishedLineMayLoseItsLastVertex)
{
    TLineFile file = NewLineFile("Plan", "L", "", 100, 80);
    // One vertex is still below the least of 2, so the line is unfinished and may shrink to none.
    // A finished line is held to its minimum instead, as the refused cases show.
    file = *InsertVertex(file, 0, 0, {5, 5});
    const auto emptied = RemoveVertex(file, 0, 0);
    ASSERT_TRUE(emptied);
    EXPECT_TRUE(emptied->Lines[0].Vertices.empty());
}

TEST(FileEdits, VerticesMayLieOnTheMapsVeryEdge)
{
    const TLineFile file = TwoLines();
    // The limits are inclusive: x may equal the width of 100, while 100.5 is refused above.
    EXPECT_TRUE(MoveVertex(file, 0, 2, {100, 80}));
    EXPECT_TRUE(MoveVertex(file, 0, 0, {0, 0}));
}

TEST(EditGeometry, FindsTheVertexAndTheSegmentUnderThePointer)
{
    const TLineFile file = TwoLines();
    const TFileLine& loop = file.Lines[1];
    // {81, 21} is about 1.4 from vertex 1 at {80, 20}, inside the reach of 3; {85, 25} is about
    // 7.1 away and finds nothing.
    EXPECT_EQ(VertexNear(loop.Vertices, {81, 21}, 3), 1);
    EXPECT_EQ(VertexNear(loop.Vertices, {85, 25}, 3), std::nullopt);
    // A segment has the index of the vertex it starts from, so the closing one, from vertex 3 back
    // to vertex 0, is 3.
    EXPECT_EQ(SegmentNear(loop, {50, 22}, 3), 0);
    EXPECT_EQ(SegmentNear(loop, {21, 40}, 3), 3) << "the segment that closes the loop";
    EXPECT_EQ(SegmentNear(file.Lines[0], {30, 50}, 3), std::nullopt);
}

TEST(EditGeometry, SnapsOnlyToTheVerticesOfOtherLines)
{
    const TLineFile file = TwoLines();
    // The second argument is the line whose own vertices are left out. {22, 18} is about 2.8 from
    // B's {20, 20}, so A snaps to it; for B only A's vertices count, and the nearest is over 14
    // away.
    EXPECT_EQ(SnapTarget(file, 0, {22, 18}, 4), (TMapPoint{20, 20}));
    EXPECT_EQ(SnapTarget(file, 1, {22, 18}, 4), std::nullopt);
    EXPECT_EQ(SnapTarget(file, 1, {48, 12}, 4), (TMapPoint{50, 10}));
}

TEST(EditGeometry, KeepsToMultiplesOf45Degrees)
{
    const struct {
        TMapPoint To;
        TMapPoint Expected;
    } cases[] = {
        {{30, 12}, {30, 10}},  // nearly flat: horizontal
        {{12, -20}, {10, -20}},  // nearly upright: vertical
        {{28, 31}, {30, 30}},  // diagonal, whole numbers kept
        {{-9, 11}, {-9, 10}},
    };
    // The first point is the fixed one and the second is turned onto the nearest octant. For {28,
    // 31} the offsets are 18 and 21, with a mean of 19.5, and the expected point lies 20 out on
    // both axes.
    for (const auto& c : cases)
        EXPECT_EQ(AlongOctant({10, 10}, c.To), c.Expected) << c.To.X << "," << c.To.Y;
}

TEST(CityLineFile, HoldsTheCityLinesVerticesTrainsHeadwayAndSpeed)
{
    const TLineFile file = CityLineFile("City", "City line", "/data/map.bmp", 694, 579);
    ASSERT_EQ(file.Lines.size(), 1u);
    const TFileLine& line = file.Lines[0];
    TLine city;
    BuildLine(city);
    // The sizes must match before the loop below indexes both lists, so a mismatch ends the test
    // here.
    ASSERT_EQ(line.Vertices.size(), static_cast<std::size_t>(VertexCount));
    for (int k = 0; k < VertexCount; ++k)
        EXPECT_EQ(line.Vertices[static_cast<std::size_t>(k)], (TMapPoint{double(city.Vertices[k].X), double(city.Vertices[k].Y)}));
    EXPECT_EQ(line.Trains, 19);
    EXPECT_EQ(line.Headway, 0.9);
    EXPECT_EQ(line.Speed, 100);
    EXPECT_TRUE(line.Stations.empty());
    EXPECT_TRUE(Acceptable(file));
    // Acceptable alone would also pass a line with no vertices; this check shows that the city
    // line is complete as well.
    EXPECT_TRUE(UnfinishedLines(file).empty());
}

}  // namespace

}  // namespace Mivel
