// Trains that run to their trips' times, beside a headway line, as the
// window runs them: drawn while in service and erased after, numbered, told
// of, jumped to.

#include "display/Readouts.h"
#include "tests/display/FrameFixture.h"
#include "tests/traffic/ModelRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Mivel {

namespace {

constexpr std::int32_t Eight = 8 * 3600;

TTripStop Stop(int station, std::int32_t arrive, std::int32_t depart)
{
    return {station, arrive, depart};
}

// Line S1 along y = 40, stations at 0, 100 and 200 along it. Trip 1 (train
// 1) stands at Gare from tick 100 to 200, is at Halles at 300 and ends at
// Port at 500; trip 2 runs back from Port at tick 200 to Gare at 600. Line B
// launches a train every 50 ticks from tick 50, two in all: trains 3 and 4.
TLineFile MixedFile()
{
    TFileLine timetabled = Line("S1", 0xc8102e, {{20, 40}, {120, 40}, {220, 40}}, 19, 0.9, 100);
    timetabled.Stations = {{0, "Gare"}, {1, "Halles"}, {2, "Port"}};
    timetabled.Trips = {
        {{Stop(0, Eight + 1, Eight + 2), Stop(1, Eight + 3, Eight + 3), Stop(2, Eight + 5, Eight + 5)}, "901"},
        {{Stop(2, Eight + 2, Eight + 2), Stop(0, Eight + 6, Eight + 6)}, "902"},
    };
    TLineFile file = File(240, 160, {timetabled, Line("B", 0x0000a0, {{20, 120}, {220, 120}}, 2, 0.5, 100)});
    file.Version = 2;
    file.Clock = Eight;
    file.Day = TServiceDay{2027, 1, 4};
    return file;
}

std::unique_ptr<TModelRun> RunOver(const TLineFile& file)
{
    return LineFileRun(file, PatternMap(file.MapWidth, file.MapHeight));
}

std::int64_t TimeOfTick(std::int64_t tick)
{
    return std::int64_t{Eight} * 100 + tick;
}

TEST(TimetabledTrains, RunFromTheirFirstArrivalToTheirLastDepartureAndNoLonger)
{
    const struct {
        std::uint64_t Tick;
        std::vector<int> Running;
    } cases[] = {
        {99, {3}}, {100, {1, 3, 4}}, {199, {1, 3, 4}}, {200, {1, 2, 3, 4}},
        {500, {1, 2, 3, 4}}, {501, {2, 3, 4}}, {600, {2, 3, 4}}, {601, {3, 4}},
    };
    const std::unique_ptr<TModelRun> run = RunOver(MixedFile());
    EXPECT_EQ(run->Model().TrainCount(), 4);
    EXPECT_EQ(run->Model().Line(1).FirstTrain, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tick);
        run->RunUntil(c.Tick);
        EXPECT_EQ(run->Model().RunningTrains(), c.Running);
        for (int number = 1; number <= 2; ++number) {
            const bool running = std::find(c.Running.begin(), c.Running.end(), number) != c.Running.end();
            EXPECT_EQ(run->Model().Along(number).has_value(), running);
            EXPECT_EQ(run->Model().Train(number).Name.isEmpty(), !running);
            EXPECT_EQ(run->Model().Summary(number).isEmpty(), !running);
        }
    }
}

TEST(TimetabledTrains, StandWhereTheirTimesPutThemAndAreFoundThere)
{
    const std::unique_ptr<TModelRun> run = RunOver(MixedFile());
    run->RunUntil(250);
    // Half way from Gare (left at 200) to Halles (due at 300); a eighth of
    // the way back from Port (left at 200) to Gare (due at 600).
    const TTrainView outbound = run->Model().Train(1);
    EXPECT_EQ(outbound.Name, "S1-1");
    EXPECT_DOUBLE_EQ(outbound.X, 70);
    EXPECT_DOUBLE_EQ(outbound.Y, 40);
    EXPECT_EQ(outbound.Dir, 1);
    EXPECT_EQ(outbound.Colour, QColor::fromRgb(0xc8102e));
    const TTrainView inbound = run->Model().Train(2);
    EXPECT_DOUBLE_EQ(inbound.X, 195);
    EXPECT_EQ(inbound.Dir, -1);
    EXPECT_EQ(inbound.Segment, 2);
    EXPECT_EQ(run->Model().TrainsAt(70, 40), std::vector<int>{1});
    EXPECT_EQ(run->Model().Train(3).Name, "B1");
}

// The screen, which gets only the rectangles the ticks send, stays the
// frame, and the frame is the map wherever no train in service stands: a
// train out of service leaves nothing behind.
class TimetabledFrame : public testing::TestWithParam<double> {};

TEST_P(TimetabledFrame, ErasesTrainsThatLeaveServiceAndSendsEveryChange)
{
    const std::unique_ptr<TModelRun> run = RunOver(MixedFile());
    run->SetScale(GetParam());
    for (std::uint64_t tick = 1; tick <= 700; ++tick) {
        SCOPED_TRACE(tick);
        run->Tick();
        ASSERT_TRUE(SamePixels(run->Screen, run->Frame()));
        const QPoint stray = StrayPixel(run->Tables());
        ASSERT_EQ(stray, QPoint(-1, -1)) << stray.x() << "," << stray.y();
    }
    EXPECT_FALSE(run->Tables().Placed[1]);
    EXPECT_FALSE(run->Tables().Placed[2]);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimetabledFrame, testing::Values(1.0, 1.5));

// A jump to a time, forwards or back, leaves the model as stepping there
// does: the same trains, the same frame, the same panel.
TEST(TimetabledJump, StandsTheNetworkAsSteppingThereDoes)
{
    const TLineFile file = MixedFile();
    const std::unique_ptr<TModelRun> jumped = RunOver(file);
    for (const std::int64_t tick : {250, 550, 120, 0, 650, 10}) {
        SCOPED_TRACE(tick);
        jumped->Model().JumpToTime(TimeOfTick(tick));
        const std::unique_ptr<TModelRun> stepped = RunOver(file);
        stepped->RunUntil(static_cast<std::uint64_t>(tick));
        EXPECT_EQ(jumped->Model().RunningTrains(), stepped->Model().RunningTrains());
        EXPECT_TRUE(SamePixels(jumped->Frame(), stepped->Frame()));
        const TReadouts panel = jumped->Model().Readouts();
        const TReadouts steppedPanel = stepped->Model().Readouts();
        EXPECT_EQ(panel.Edit3, steppedPanel.Edit3);
        EXPECT_EQ(panel.Edit4, steppedPanel.Edit4);
        EXPECT_EQ(panel.Edit7, steppedPanel.Edit7);
        EXPECT_EQ(panel.Edit9, steppedPanel.Edit9);
        EXPECT_EQ(jumped->Model().Clock()->Centiseconds, TimeOfTick(tick));
    }
    // Before the clock's time nothing runs yet, and ticks then count up to it.
    jumped->Model().JumpToTime(TimeOfTick(-50));
    EXPECT_TRUE(jumped->Model().RunningTrains().empty());
    for (int i = 0; i < 160; ++i)
        jumped->Tick();
    EXPECT_EQ(jumped->Model().RunningTrains(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(jumped->Model().Clock()->Centiseconds, TimeOfTick(110));
}

// Every line timetabled: a dozen trips a fifth of a second apart each way,
// their dots and labels overlapping.
TLineFile CrowdedFile()
{
    TLineFile file = MixedFile();
    file.Lines.pop_back();
    std::vector<TTrip>& trips = file.Lines.front().Trips;
    for (int i = 0; i < 12; ++i) {
        const std::int32_t start = Eight + i / 5;
        trips.push_back({{Stop(0, start, start), Stop(2, start + 3, start + 4)}, {}});
        trips.push_back({{Stop(2, start + 1, start + 1), Stop(1, start + 4, start + 5)}, {}});
    }
    return file;
}

// Ticks nobody sees are not worked out when every line keeps a timetable,
// yet the frame the next drawing leaves, and the screen it sends it to, are
// what drawing each tick gives, overlaps included; and so is a jump's.
class TimetabledSkips : public testing::TestWithParam<double> {};

TEST_P(TimetabledSkips, LeaveTheFrameAsDrawingEveryTickDoes)
{
    const TLineFile file = CrowdedFile();
    const std::unique_ptr<TModelRun> skipping = RunOver(file);
    const std::unique_ptr<TModelRun> drawing = RunOver(file);
    const std::unique_ptr<TModelRun> jumping = RunOver(file);
    for (const std::unique_ptr<TModelRun>& run : {std::cref(skipping), std::cref(drawing), std::cref(jumping)})
        run.get()->SetScale(GetParam());
    int overlaps = 0;
    for (const int ticks : {37, 1, 64, 100, 2, 250, 128, 90}) {
        SCOPED_TRACE(ticks);
        for (int i = 1; i < ticks; ++i)
            skipping->Model().TickUnseen();
        skipping->Tick();
        drawing->RunUntil(drawing->Model().Ticks() + static_cast<std::uint64_t>(ticks));
        jumping->Model().JumpToTime(jumping->Model().Clock()->Centiseconds + ticks);
        ASSERT_EQ(skipping->Model().Ticks(), drawing->Model().Ticks());
        EXPECT_TRUE(SamePixels(skipping->Frame(), drawing->Frame()));
        EXPECT_TRUE(SamePixels(skipping->Screen, skipping->Frame()));
        EXPECT_TRUE(SamePixels(jumping->Frame(), drawing->Frame()));
        EXPECT_EQ(skipping->Model().RunningTrains(), drawing->Model().RunningTrains());
        overlaps += TwoTrainsOverlap(drawing->Tables());
    }
    EXPECT_GT(overlaps, 3);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimetabledSkips, testing::Values(1.0, 1.5));

TEST(TimetabledPanel, TellsOfTheFirstLinesLowestNumberedTrainInService)
{
    const struct {
        std::uint64_t Tick;
        double X;
        const char* Dir;
        const char* Running;
    } cases[] = {
        {99, 20, "1", "0"},    // none in service: one stands at vertex 0
        {250, 70, "1", "2"},   // trip 1, half way to Halles
        {550, 45, "-1", "1"},  // trip 1 has ended: trip 2, near Gare
    };
    const std::unique_ptr<TModelRun> run = RunOver(MixedFile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tick);
        run->RunUntil(c.Tick);
        ASSERT_TRUE(run->Shown);
        EXPECT_EQ(run->Shown->Edit3, RealToText(c.X, 3, 2));
        EXPECT_EQ(run->Shown->Edit9, c.Dir);
        EXPECT_EQ(run->Shown->Edit7, c.Running);
    }
}

TEST(TimetabledSens, LeavesTripsToTheirTimesAndTurnsTheHeadwayTrains)
{
    const TLineFile file = MixedFile();
    const std::unique_ptr<TModelRun> reversed = RunOver(file);
    const std::unique_ptr<TModelRun> plain = RunOver(file);
    reversed->RunUntil(230);
    plain->RunUntil(231);
    reversed->Model().Reverse();
    reversed->Tick();
    for (int number = 1; number <= 2; ++number) {
        EXPECT_EQ(reversed->Model().Train(number).X, plain->Model().Train(number).X);
        EXPECT_EQ(reversed->Model().Train(number).Dir, plain->Model().Train(number).Dir);
    }
    EXPECT_EQ(reversed->Model().Train(3).Dir, -plain->Model().Train(3).Dir);
}

// Held once while they run, the trips come back whole for the editor and
// for saving: every stop's times, and what the reader did not know.
TEST(TimetabledFile, GivesBackTheTripsItRunsAsTheyWereRead)
{
    TLineFile file = MixedFile();
    file.Clock = Eight - 3599;
    file.Lines[0].Trips[1].Extra = {{"platform", "\"2b\""}};
    file.Lines[0].Trips[0].Stops.back().Depart = 27 * 3600 + 59;
    const std::unique_ptr<TModelRun> run = RunOver(file);
    run->RunUntil(250);
    EXPECT_EQ(run->Model().AsLineFile().File, file);
}

TEST(TimetabledClock, TellsTheTimeTheDayAndTheEndOfService)
{
    TLineFile file = MixedFile();
    const std::unique_ptr<TModelRun> run = RunOver(file);
    run->RunUntil(250);
    std::optional<TServiceClock> clock = run->Model().Clock();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->Centiseconds, TimeOfTick(250));
    EXPECT_EQ(clock->Day, (TServiceDay{2027, 1, 4}));
    EXPECT_FALSE(clock->Ended);
    EXPECT_FALSE(run->Model().EveryLineTimetabled());
    run->Model().JumpToTime(TimeOfTick(600));
    EXPECT_FALSE(run->Model().Clock()->Ended);
    run->Tick();
    EXPECT_TRUE(run->Model().Clock()->Ended);

    file.Lines.pop_back();
    EXPECT_TRUE(RunOver(file)->Model().EveryLineTimetabled());
    file.Version = 1;
    file.Lines = MixedFile().Lines;
    file.Lines.front().Trips.clear();
    EXPECT_FALSE(RunOver(file)->Model().Clock());
}

TEST(TimetabledTexts, NameTheTripAndTellItsNextStopDueTimeAndTerminus)
{
    // A single line, whose trains are Rames; its trip runs after midnight.
    TLineFile file = MixedFile();
    file.Lines.pop_back();
    const std::int32_t late = 25 * 3600 + 9 * 60;
    file.Clock = late;
    file.Lines.front().Trips = {{{Stop(0, late, late + 30), Stop(1, late + 60, late + 60), Stop(2, late + 180, late + 180)},
                                 "N1, \"owl\""}};
    const std::unique_ptr<TModelRun> run = RunOver(file);
    run->Tick();
    EXPECT_TRUE(run->Model().Summary(1).startsWith(QStringLiteral("Rame1 · N1, \"owl\" · line S1")))
        << run->Model().Summary(1).toStdString();
    const QStringList card = run->Model().Card(1, 1);
    EXPECT_TRUE(card.contains(QStringLiteral("next stop Halles, due at 01:10"))) << card.join('\n').toStdString();
    EXPECT_TRUE(card.contains(QStringLiteral("terminus Port")));
    run->Model().JumpToTime(std::int64_t{late + 180} * 100);
    const QStringList last = run->Model().Card(1, 1);
    EXPECT_FALSE(last.join('\n').contains(QStringLiteral("next stop")));
    EXPECT_TRUE(last.contains(QStringLiteral("terminus Port")));
}

}  // namespace

}  // namespace Mivel
