// The trace tool's rows of a file whose lines keep a clock: its times, its
// trips' names, a start at a time of day, and the train --train names.

#include "tools/trace/LineTrainFind.h"
#include "tools/trace/TraceOptions.h"
#include "tools/trace/TracePrint.h"
#include "tools/trace/TraceRun.h"
#include "traffic/LineFileTraffic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Mivel {

namespace {

constexpr std::int32_t Eight = 8 * 3600;

// Line S1 along y = 40, stations at 0, 100 and 200 along it: trip 1 stands at
// Gare from tick 100 to 200 and ends at Port at 500; trip 2 runs back from
// Port at 200 to Gare at 600; trip 3 left Gare a second before the clock and
// reaches Halles at 300. Line B launches a train every 50 ticks, two in all,
// a pixel a tick along y = 120.
TLineFile ClockedFile()
{
    TFileLine s1;
    s1.Code = "S1";
    s1.Vertices = {{20, 40}, {120, 40}, {220, 40}};
    s1.Stations = {{0, "Gare"}, {1, "Halles"}, {2, "Port"}};
    s1.Trips = {
        {{{0, Eight + 1, Eight + 2}, {1, Eight + 3, Eight + 3}, {2, Eight + 5, Eight + 5}}, "901"},
        {{{2, Eight + 2, Eight + 2}, {0, Eight + 6, Eight + 6}}, "Owl, \"night\""},
        {{{0, Eight - 1, Eight - 1}, {1, Eight + 3, Eight + 3}}, ""},
    };
    TFileLine b;
    b.Code = "B";
    b.Vertices = {{20, 120}, {220, 120}};
    b.Trains = 2;
    b.Headway = 0.5;
    b.Speed = 100;
    TLineFile file;
    file.MapWidth = 240;
    file.MapHeight = 160;
    file.Version = 2;
    file.Clock = Eight;
    file.Lines = {s1, b};
    return file;
}

// What the tool prints of `file` run with `options`, header first.
std::string Rows(const TLineFile& file, const TTraceOptions& options,
                 const std::optional<TLineTrainIndex>& train = std::nullopt)
{
    const TLineFileTraffic* model = nullptr;
    TTraceRun run(options,
                  [&](std::function<void()>) {
                      auto made = std::make_unique<TLineFileTraffic>(file, QImage());
                      model = made.get();
                      return made;
                  },
                  false);
    testing::internal::CaptureStdout();
    {
        TCsvWriter out;
        out.Text("tick,clock,line,train,trip,seg,dir,x,y\n");
        run.Run([&](std::uint64_t) {
            PrintTimetableRows(out, model->Simulation(), train);
            return true;
        });
    }
    return testing::internal::GetCapturedStdout();
}

TTraceOptions From(const char* time, std::uint32_t ticks)
{
    const TTraceParse parse = ParseTraceOptions({"--line", "f.json", "--from", time, "--ticks", std::to_string(ticks)});
    EXPECT_EQ(parse.Error, "");
    return parse.Options;
}

TEST(TraceTimetable, PrintsEveryTrainInServiceWithItsClockAndTripQuotedAsCsvQuotesThem)
{
    EXPECT_EQ(Rows(ClockedFile(), From("8:00:02", 1)),
              "tick,clock,line,train,trip,seg,dir,x,y\n"
              "201,08:00:02.01,S1,1,901,1,1,21,40\n"
              "201,08:00:02.01,S1,2,\"Owl, \"\"night\"\"\",2,-1,219.5,40\n"
              "201,08:00:02.01,S1,3,,1,1,95.25,40\n"
              "201,08:00:02.01,B,1,,1,1,172,120\n"
              "201,08:00:02.01,B,2,,1,1,122,120\n");
}

TEST(TraceTimetable, StartsBeforeTheClockWithNoHeadwayTrainBeforeTickOne)
{
    const std::string rows = Rows(ClockedFile(), From("7:59:59", 2));
    EXPECT_EQ(rows, "tick,clock,line,train,trip,seg,dir,x,y\n"
                    "-99,07:59:59.01,S1,3,,1,1,20.25,40\n"
                    "-98,07:59:59.02,S1,3,,1,1,20.5,40\n");
}

TEST(TraceTimetable, RunsFromTickZeroWithoutAStartTime)
{
    TTraceOptions options;
    options.Ticks = 50;
    const std::string rows = Rows(ClockedFile(), options);
    EXPECT_NE(rows.find("\n1,08:00:00.01,S1,3,"), std::string::npos) << rows;
    EXPECT_NE(rows.find("\n50,08:00:00.50,B,1,,1,1,21,120\n"), std::string::npos) << rows;
}

TEST(TraceTimetable, PrintsOnlyTheTrainNamedAsTheWindowNamesIt)
{
    const TLineFile file = ClockedFile();
    const TTraceParse parse = ParseTraceOptions({"--line", "f.json", "--train", "S1-2", "--from", "8:00:02", "--ticks", "1"});
    ASSERT_EQ(parse.Error, "");
    const TLineTrainFind found = FindLineTrain(file, *parse.Options.LineTrain);
    ASSERT_TRUE(found.Train) << found.Error;
    EXPECT_EQ(Rows(file, parse.Options, found.Train),
              "tick,clock,line,train,trip,seg,dir,x,y\n"
              "201,08:00:02.01,S1,2,\"Owl, \"\"night\"\"\",2,-1,219.5,40\n");

    const struct {
        TLineTrainChoice Choice;
        const char* Error;
    } refused[] = {
        {{"S1", 4}, "--train S1-4 is out of range: line S1 has 3 trains"},
        {{"S2", 1}, "--train S2-1: the line file has no line S2"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(FindLineTrain(file, c.Choice).Error, c.Error);
}

TEST(TraceTimetable, QuotesAFieldOnlyWhenItHoldsACommaAQuoteOrALineBreak)
{
    const struct {
        const char* Text;
        const char* Field;
    } cases[] = {
        {"", ""}, {"N 12", "N 12"}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""}, {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.Text), c.Field) << c.Text;
}

}  // namespace

}  // namespace Mivel
