/*
 * Checks that TChartRecorder keeps the right points of every train, past and to come, for the city
 * line and for line files. Start builds a traffic model from a case; the tests then tick the
 * model, let the recorder observe it, and compare its samples with what the model's Along says at
 * each tick. A timetable also lets Coming tell the points ahead of time, so those tests ask first
 * and run the model on to see whether it was right. The tick always comes before the observation,
 * since the recorder reads the model as it stands.
 */
#include "linefile/LineFileReader.h"
#include "tests/support/LineFileFixtures.h"
#include "traffic/ChartRecorder.h"
#include "traffic/CityTraffic.h"
#include "traffic/LineFileTraffic.h"
#include "display/chart/ChartImage.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Mivel {

namespace {

// One run for the parameterised test: what to run, for how long, when to turn it round and how
// many ticks share a chart column. Start looks at File alone, so tests that call it directly may
// leave the rest at zero.
struct TRunCase {
    const char* Name;
    std::string File;  // the line file's text; the city line when empty
    std::uint64_t Ticks;
    std::vector<std::uint64_t> Sens;  // "Sens" just before these ticks
    double TicksPerColumn;
};

// GoogleTest finds this by its name and the argument's type, and then prints a case by name
// instead of as raw bytes.
void PrintTo(const TRunCase& run, std::ostream* os)
{
    *os << run.Name;
}

// B lies 40 map pixels along and C about 72.1 further on, so the line is about 112.1 long and its
// stations are unevenly spaced.
const std::string Stations = R"("vertices": [[10, 10], [50, 10], [90, 70]],
    "stations": [{"vertex": 0, "name": "A"}, {"vertex": 1, "name": "B"}, {"vertex": 2, "name": "C"}])";
const std::string Loop = R"("vertices": [[10, 10], [90, 10], [90, 70], [10, 70]], "loop": true)";

// The timetabled case must stay last: two tests further down fetch it as the final element. The
// array also has to follow Stations and Loop, which are built at run time, in the order they are
// written.
const TRunCase RunCases[] = {
    {"CityLine", "", 4000, {}, 7},
    {"CityLineWithSens", "", 4000, {900, 1500, 2600}, 9.5},
    {"Dwell", OneLineFile(Stations + R"(, "trains": 4, "headway": 1, "speed": 40, "dwell": 0.5)"), 3000, {}, 6},
    {"Loop", OneLineFile(Loop + R"(, "trains": 3, "headway": 1.5, "speed": 60)"), 3000, {}, 4},
    {"LoopWithSens", OneLineFile(Loop + R"(, "trains": 3, "headway": 1.5, "speed": 60)"), 3000, {700, 1900}, 2.5},
    {"SeveralLines",
     FileOfLines(R"({"name": "A", "code": "A", )" + Stations + R"(, "trains": 3, "dwell": 0.2},
                 {"name": "B", "code": "B", )" + Loop + R"(, "trains": 5, "headway": 0.5, "speed": 80})"),
     2500, {1200}, 3},
    // Trips that start and end, beside a headway line, "Sens" between.
    {"Timetabled",
     R"({"mivel": 2, "name": "T", "size": [100, 80], "lines": [
        {"name": "A", "code": "A", )" + Stations + R"(, "trips": [
            {"stops": [[0, "0:00:01", "0:00:02"], [2, "0:00:10", "0:00:10"]]},
            {"stops": [[2, "0:00:05", "0:00:05"], [1, "0:00:09", "0:00:11"], [0, "0:00:15", "0:00:20"]]},
            {"stops": [[0, "0:00:12", "0:00:12"], [1, "0:00:14", "0:00:14"]]}]},
        {"name": "B", "code": "B", )" + Loop + R"(, "trains": 2, "headway": 1, "speed": 60}]})",
     2500, {1200}, 3},
};

// What runs, made from a case, with what it needs kept alive.
struct TRunning {
    // Declared before Model and so destroyed after it, because the model is built from the file
    // held here. Handing the pair round by pointer also keeps the load at one address.
    std::optional<TLineFileLoad> Load;
    std::unique_ptr<TTrafficModel> Model;
};

// An empty File gives the city line. Other text is written to `dir` and read back through the real
// reader, so it must be a file the reader accepts, as the result is used without a check.
std::unique_ptr<TRunning> Start(const TRunCase& run, const QTemporaryDir& dir)
{
    auto running = std::make_unique<TRunning>();
    if (run.File.empty()) {
        // Without a map: nothing is drawn.
        running->Model = std::make_unique<TCityTraffic>(std::string(), std::function<void()>());
    } else {
        running->Load = ReadLineFile(WriteTestFile(dir.path(), "run.mivel.json", QByteArray::fromStdString(run.File)));
        running->Model = std::make_unique<TLineFileTraffic>(*running->Load->File, running->Load->Map);
    }
    return running;
}

class ChartRecorderRun : public testing::TestWithParam<TRunCase> {};

// Records the model's own answer after each tick, then holds the recorder's points against it in
// both directions: no point where the train did not run, and no column without a point where it
// did.
TEST_P(ChartRecorderRun, EveryColumnAPointWhereTheModelSaysTheTrainStood)
{
    const TRunCase& run = GetParam();
    QTemporaryDir dir;
    const std::unique_ptr<TRunning> running = Start(run, dir);
    TTrafficModel& model = *running->Model;
    TChartRecorder recorder(model);
    recorder.SetTicksPerColumn(model, run.TicksPerColumn);

    // Where the model says every train stood after every tick.
    std::map<int, std::map<std::uint64_t, double>> stood;
    for (std::uint64_t tick = 1; tick <= run.Ticks; ++tick) {
        // Turning comes just before the tick it is listed for: with 900 in the list, the model has
        // done 899 ticks when it is reversed, and tick 900 is the first one run the other way.
        if (std::find(run.Sens.begin(), run.Sens.end(), tick) != run.Sens.end())
            model.Reverse();
        model.TickUnseen();
        ASSERT_EQ(model.Ticks(), tick);
        recorder.Observe(model);
        for (int line = 0; line < recorder.LineCount(); ++line)
            for (int train = 0; train < recorder.Line(line).Trains; ++train)
                if (const std::optional<double> along = model.Along(recorder.TrainNumber(line, train)))
                    stood[recorder.TrainNumber(line, train)][tick] = *along;
    }

    for (int line = 0; line < recorder.LineCount(); ++line) {
        const TChartLine& chartLine = recorder.Line(line);
        const TChartSamples& samples = recorder.Samples(line);
        for (int train = 0; train < chartLine.Trains; ++train) {
            SCOPED_TRACE(testing::Message() << "line " << line << ", train " << train);
            // Indexing makes an empty map for a train that never ran, which then must have no
            // points either.
            const std::map<std::uint64_t, double>& where = stood[recorder.TrainNumber(line, train)];
            const std::deque<TChartPoint>& points = samples.Points(train);
            std::set<std::int64_t> columns;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const TChartPoint& point = points[i];
                // Has to be an assertion that stops the test, because the lookup on the next line
                // would throw for a tick that is not there.
                ASSERT_TRUE(where.count(point.Tick)) << "a point at tick " << point.Tick << ", where it did not run";
                EXPECT_EQ(point.Along, where.at(point.Tick)) << "at tick " << point.Tick;
                EXPECT_TRUE(columns.insert(samples.Column(point.Tick)).second) << "two points in one column";
                // A loop's trace never crosses the chart: it breaks at vertex 0.
                if (chartLine.Loop && point.Joined) {
                    // Only a joined point is measured against its predecessor, so the first point
                    // of a trace must come unjoined. On the loop of 280, a jump from about 279 to
                    // 1 would be far over the limit of 140 and draw a line right across the chart.
                    EXPECT_LT(std::abs(point.Along - points[i - 1].Along), chartLine.Length / 2);
                }
            }
            // Every column where the train ran has its point.
            std::set<std::int64_t> ran;
            for (const auto& [tick, along] : where)
                ran.insert(samples.Column(tick));
            EXPECT_EQ(columns, ran);
            // The trace reaches as far as the train went: its turns are kept.
            if (!chartLine.Loop && !where.empty()) {
                double farthest = 0;
                for (const auto& [tick, along] : where)
                    farthest = std::max(farthest, along);
                double drawn = 0;
                for (const TChartPoint& point : points)
                    drawn = std::max(drawn, point.Along);
                // Compared exactly, although a column spans several ticks: a train that turns in
                // mid-column must have the turn itself kept, not merely a point near it.
                EXPECT_EQ(drawn, farthest);
            }
        }
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(ChartRecorder, ChartRecorderRun, testing::ValuesIn(RunCases),
                         [](const testing::TestParamInfo<TRunCase>& info) { return std::string(info.param.Name); });

// Trips round a loop both ways, through vertex 0 at a station and between
// two, one shorter than a column and one that runs round fast, beside
// trips on an open line.
const std::string TripsFile = R"({"mivel": 2, "name": "T", "size": [100, 80], "lines": [
    {"name": "A", "code": "A", )" + Stations + R"(, "trips": [
        {"stops": [[0, "0:00:01", "0:00:02"], [2, "0:00:10", "0:00:10"]]},
        {"stops": [[2, "0:00:05", "0:00:05"], [1, "0:00:09", "0:00:11"], [0, "0:00:15", "0:00:20"]]},
        {"stops": [[1, "0:00:12", "0:00:12"], [2, "0:00:13", "0:00:13"]]}]},
    {"name": "L", "code": "L", "vertices": [[10, 10], [90, 10], [90, 70], [10, 70]], "loop": true,
     "stations": [{"vertex": 0, "name": "P"}, {"vertex": 1, "name": "Q"}, {"vertex": 2, "name": "R"},
                  {"vertex": 3, "name": "S"}], "trips": [
        {"stops": [[0, "0:00:01", "0:00:02"], [2, "0:00:04", "0:00:04"], [0, "0:00:06", "0:00:07"], [1, "0:00:09", "0:00:09"]]},
        {"dir": -1, "stops": [[1, "0:00:03", "0:00:03"], [3, "0:00:05", "0:00:06"], [2, "0:00:07", "0:00:07"],
                              [1, "0:00:08", "0:00:08"], [3, "0:00:11", "0:00:11"]]},
        {"stops": [[3, "0:00:08", "0:00:08"], [0, "0:00:09", "0:00:09"]]},
        {"stops": [[0, "0:00:10", "0:00:10"], [2, "0:00:11", "0:00:11"], [0, "0:00:12", "0:00:12"],
                   [2, "0:00:13", "0:00:13"], [0, "0:00:14", "0:00:14"]]}]}]})";

// Every point as it is kept, but those of column `skipped`, to compare two
// samplings.
std::vector<std::tuple<int, std::uint64_t, double, bool, bool>> PointsOf(const TChartSamples& samples,
                                                                      std::int64_t skipped = -1)
{
    std::vector<std::tuple<int, std::uint64_t, double, bool, bool>> points;
    for (int train = 0; train < samples.Trains(); ++train)
        for (const TChartPoint& point : samples.Points(train))
            if (samples.Column(point.Tick) != skipped)
                points.emplace_back(train, point.Tick, point.Along, point.Joined, point.Turn);
    return points;
}

class ChartRecorderTrips : public testing::TestWithParam<double> {};

// A timetable tells where its trains stood at any tick: sampled a column
// at a time, what is kept is what seeing every tick would keep, in the
// past and in what is to come.
TEST_P(ChartRecorderTrips, KeepWhatSeeingEveryTickWouldKeep)
{
    const double ticksPerColumn = GetParam();
    QTemporaryDir dir;
    // Only the file's text matters here; the test itself decides how long to run and how wide the
    // columns are.
    const std::unique_ptr<TRunning> running = Start({"Trips", TripsFile, 0, {}, 0}, dir);
    TTrafficModel& model = *running->Model;
    TChartRecorder recorder(model);
    recorder.SetTicksPerColumn(model, ticksPerColumn);
    // The yardstick: samples of the same shape as the recorder's, but shown every train at every
    // tick.
    std::vector<TChartSamples> everyTick;
    for (int line = 0; line < recorder.LineCount(); ++line) {
        everyTick.emplace_back(recorder.Line(line).Trains, recorder.Line(line).Length, recorder.Line(line).Loop);
        everyTick.back().SetTicksPerColumn(ticksPerColumn);
    }
    // Reads the model as it stands at the moment of the call, so it must run after each tick and
    // before the next.
    const auto observeEveryTick = [&](std::vector<TChartSamples>& samples) {
        for (int line = 0; line < recorder.LineCount(); ++line)
            for (int train = 0; train < recorder.Line(line).Trains; ++train)
                samples[static_cast<std::size_t>(line)].Observe(model.Ticks(), train,
                                                               model.Along(recorder.TrainNumber(line, train)));
    };
    for (int tick = 1; tick <= 500; ++tick) {
        model.TickUnseen();
        recorder.Observe(model);
        observeEveryTick(everyTick);
        // Catching up every 17 ticks falls at changing places within a column for widths such as
        // 3, 40 and 150, so the recorder must cope with stopping in mid-column. The last time is
        // tick 493, so Coming is asked for 7 ticks after it.
        if (tick % 17 == 0)
            recorder.CatchUp(model);  // as a chart drawn then does
    }
    // About 1600 ticks ahead whatever the width: 213 columns at 7.5 ticks each, but 10 at 150.
    // From tick 500 that goes beyond the last stop in the file, at 20 s.
    const int columns = static_cast<int>(1600 / ticksPerColumn);
    std::vector<TChartSamples> coming;
    std::vector<TChartSamples> ran;
    for (int line = 0; line < recorder.LineCount(); ++line) {
        // Asked for before the model moves on, as it must foretell from here. `ran` starts empty
        // at the same moment and gathers what then really happens.
        coming.push_back(recorder.Coming(model, line, columns));
        ran.emplace_back(recorder.Line(line).Trains, recorder.Line(line).Length, recorder.Line(line).Loop);
        ran.back().SetTicksPerColumn(ticksPerColumn);
    }
    // What is to come runs from now to the end of its last column.
    const std::int64_t last =
        static_cast<std::int64_t>(std::ceil((coming[0].Column(model.Ticks()) + columns + 1) * ticksPerColumn)) - 1;
    // Now's own tick is taken in before the loop, which begins by ticking and would miss it.
    observeEveryTick(ran);
    while (static_cast<std::int64_t>(model.Ticks()) < last) {
        model.TickUnseen();
        recorder.Observe(model);
        // The yardstick for the past runs on too, because the recorder's own samples are compared
        // over the whole run to `last`.
        observeEveryTick(everyTick);
        observeEveryTick(ran);
    }
    // Needed before comparing: the timetable is sampled a column at a time, so the recorder may
    // trail the model by part of a column.
    recorder.CatchUp(model);
    for (int line = 0; line < recorder.LineCount(); ++line) {
        SCOPED_TRACE(testing::Message() << "line " << line);
        const auto index = static_cast<std::size_t>(line);
        // Guards against two empty lists passing as equal.
        EXPECT_GT(PointsOf(everyTick[index]).size(), 5U);
        EXPECT_EQ(PointsOf(recorder.Samples(line)), PointsOf(everyTick[index]));
        // Now's own column shows what is to come from where the trains stand now.
        const std::int64_t now = coming[index].Column(last) - columns;
        EXPECT_EQ(PointsOf(coming[index], now), PointsOf(ran[index], now));
    }
}

// From one tick a column, where nothing is left out, to 150, where the trip from 12 s to 13 s
// takes 100 ticks and fits inside a single column.
INSTANTIATE_TEST_SUITE_P(ChartRecorder, ChartRecorderTrips, testing::Values(1, 3, 7.5, 40, 150));

TEST(ChartRecorder, ALoopsTraceBreaksEachTimeRound)
{
    QTemporaryDir dir;
    const std::unique_ptr<TRunning> running =
        Start({"Loop", OneLineFile(Loop + R"(, "trains": 1, "speed": 100)"), 0, {}, 0}, dir);
    TChartRecorder recorder(*running->Model);
    recorder.SetTicksPerColumn(*running->Model, 5);
    // The loop is 280 map pixels round: at 1 a tick, once round in 280 ticks.
    for (int tick = 0; tick < 1000; ++tick) {
        running->Model->TickUnseen();
        recorder.Observe(*running->Model);
    }
    const std::deque<TChartPoint>& points = recorder.Samples(0).Points(0);
    // In 1000 ticks the train passes vertex 0 three times, near ticks 280, 560 and 840. With the
    // start of the trace that makes four unjoined points.
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const TChartPoint& p) { return !p.Joined; }), 4);
}

TEST(ChartRecorder, TheCityLinesTerminiStandForItsStations)
{
    // Braces are needed: in round brackets this line would declare a function instead of making a
    // city line.
    const TCityTraffic city{std::string(), std::function<void()>()};
    const TChartRecorder recorder(city);
    ASSERT_EQ(recorder.LineCount(), 1);
    const TChartLine& line = recorder.Line(0);
    EXPECT_EQ(line.Length, 915);
    EXPECT_EQ(line.Trains, 19);
    EXPECT_EQ(line.Colour, QColor(0xd0, 0x20, 0x2e));
    ASSERT_EQ(line.Stops.size(), 2u);
    EXPECT_EQ(line.Stops[0].Along, 0);
    EXPECT_EQ(line.Stops[0].Label, "Start terminus");
    EXPECT_EQ(line.Stops[1].Along, 915);
    EXPECT_EQ(line.Stops[1].Label, "Far terminus");
}

TEST(ChartRecorder, WhatIsToComeIsWhereTheTimetableThenPutsTheTrains)
{
    // The timetabled case: trips that start and end beside a headway line.
    const TRunCase& run = RunCases[std::size(RunCases) - 1];
    QTemporaryDir dir;
    const std::unique_ptr<TRunning> running = Start(run, dir);
    TTrafficModel& model = *running->Model;
    TChartRecorder recorder(model);
    recorder.SetTicksPerColumn(model, run.TicksPerColumn);
    // The recorder observes none of these ticks, so what Coming gives can only be drawn from the
    // timetable and not from recorded points.
    for (int tick = 0; tick < 300; ++tick)
        model.TickUnseen();
    ASSERT_TRUE(recorder.HasComing(model, 0));
    EXPECT_FALSE(recorder.HasComing(model, 1)) << "a headway line has nothing in store";
    // At 3 ticks a column this looks 1200 ticks ahead, from tick 300 to about 1500, and so takes
    // in the trips that start at 5 s and at 12 s.
    const int columns = 400;
    const TChartSamples coming = recorder.Coming(model, 0, columns);
    const std::uint64_t now = model.Ticks();

    // Run on: the trains are where the coming traces said, and the traces
    // hold a point for every column a train runs in, none where it does not.
    std::map<std::uint64_t, std::map<int, double>> stood;
    const std::uint64_t last = now + static_cast<std::uint64_t>((columns + 1) * run.TicksPerColumn);
    // The model is ticked in the loop's own step, after the trains are noted, so tick `now` is
    // included and model and counter stay level.
    for (std::uint64_t tick = now; tick <= last; model.TickUnseen(), ++tick)
        for (int train = 0; train < recorder.Line(0).Trains; ++train)
            if (const std::optional<double> along = model.Along(recorder.TrainNumber(0, train)))
                stood[tick][train] = *along;
    int points = 0;
    std::set<std::pair<int, std::int64_t>> shown;
    for (int train = 0; train < coming.Trains(); ++train)
        for (const TChartPoint& point : coming.Points(train)) {
            SCOPED_TRACE(testing::Message() << "train " << train << ", tick " << point.Tick);
            ASSERT_TRUE(stood[point.Tick].count(train)) << "a point where the train does not run";
            EXPECT_EQ(point.Along, stood[point.Tick][train]);
            shown.insert({train, coming.Column(point.Tick)});
            ++points;
        }
    // With no points at all the checks in the loop would pass without testing anything.
    EXPECT_GT(points, 100);
    for (const auto& [tick, trains] : stood)
        for (const auto& [train, along] : trains)
            if (coming.Column(tick) < coming.Column(now) + columns)
                EXPECT_TRUE(shown.count({train, coming.Column(tick)})) << "train " << train << " at tick " << tick;
}

TEST(ChartRecorder, WhatIsToComeIsDrawnPalerRightOfNowOnly)
{
    const TRunCase& run = RunCases[std::size(RunCases) - 1];
    QTemporaryDir dir;
    const std::unique_ptr<TRunning> running = Start(run, dir);
    TTrafficModel& model = *running->Model;
    TChartRecorder recorder(model);
    recorder.SetTicksPerColumn(model, run.TicksPerColumn);
    for (int tick = 0; tick < 600; ++tick) {
        model.TickUnseen();
        // Unlike in the test before, the ticks are observed here, because the picture needs a
        // recorded past to the left of now.
        recorder.Observe(model);
    }
    const TChartLine& line = recorder.Line(0);
    // A hundred columns are enough: the part ahead takes a quarter of the plot, and the plot is at
    // most 400 wide.
    const TChartSamples coming = recorder.Coming(model, 0, 100);
    // Gives the columns holding at least one pixel of exactly this colour; pixels blended at a
    // trace's edge are passed over. The set is ordered, so its ends are the leftmost and rightmost
    // columns.
    const auto columnsOf = [](const QImage& image, const QColor& colour) {
        std::set<int> columns;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    columns.insert(x);
        return columns;
    };
    // One part of the line's colour to two parts of white, since 510 is twice 255. A component of
    // 0 becomes 170 and one of 255 stays 255. The division drops fractions, and the comparison is
    // exact, so the drawing must round the same way.
    const QColor pale((line.Colour.red() + 510) / 3, (line.Colour.green() + 510) / 3, (line.Colour.blue() + 510) / 3);
    // The same past is drawn without and with the coming samples, so any difference in the layout
    // is due to them.
    for (const bool withComing : {false, true}) {
        SCOPED_TRACE(withComing);
        TChartImage chart;
        chart.Redraw({400, 180}, 1, 100, {line, recorder.Samples(0), -1, withComing ? &coming : nullptr},
                     model.Ticks());
        const TChartGeometry& geometry = chart.Geometry();
        const std::set<int> past = columnsOf(chart.Image(), line.Colour);
        const std::set<int> ahead = columnsOf(chart.Image(), pale);
        ASSERT_FALSE(past.empty());
        // The recorded trace may reach now but not pass it, with or without a part ahead.
        EXPECT_LE(*past.rbegin(), geometry.NowX());
        if (!withComing) {
            EXPECT_EQ(geometry.NowX(), geometry.Plot.right()) << "now at the right edge, as without a timetable";
            EXPECT_TRUE(ahead.empty());
            continue;
        }
        EXPECT_EQ(geometry.AheadColumns, geometry.Plot.width() / 4);
        ASSERT_FALSE(ahead.empty());
        // The pale trace starts strictly right of now, so the two colours never share a column.
        EXPECT_GT(*ahead.begin(), geometry.NowX());
        EXPECT_GT(ahead.size(), 10U);
    }
}

}  // namespace

}  // namespace Mivel
